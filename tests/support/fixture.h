// A test fixture that installs a fresh headless backend, empties the key queue and opens the
// screen, so that every test starts from the program's start-up state.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/headless/headless.h"

namespace riddle {

class HeadlessTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Queues keystrokes named as in riddle-replay scripts ("Up", "Enter", "8", "ctrl+Up").
    void press(std::string_view key_name);
    // Queues each byte of `text` as a character keystroke.
    void type(std::string_view text);
    // Number of log lines equal to `line`.
    int count_log(const std::string& line) const;

    HeadlessPlatform backend;
};

}  // namespace riddle
