// SPDX-License-Identifier: GPL-2.0-or-later
// A test fixture that installs a fresh headless backend, empties the key queue and opens the
// screen, so that every test starts from the program's start-up state.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>

#include "platform/backends/headless/headless.h"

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

// Milliseconds since 1970 of a fake-clock time.
inline long long ms_of(const LocalTime& t) {
    using namespace std::chrono;
    const sys_days day = year{t.year} / t.month / t.day;
    return duration_cast<milliseconds>(day.time_since_epoch()).count() +
           ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

}  // namespace riddle
