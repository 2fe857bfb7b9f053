// SPDX-License-Identifier: GPL-2.0-or-later
// The title's pause that a key ends (title_pause = key in the settings): in the window, a key
// typed on the title ends its pause, and the menu then shows with nothing of that key read.
#include <chrono>
#include <iostream>

#include "game_fixture.h"

namespace riddle::e2e {
namespace {

TEST_F(GameTest, AKeyEndsTheTitlesPauseWhenTheSettingsSaySo) {
    const std::filesystem::path file = written_settings("title_pause = key\n");
    ASSERT_NO_FATAL_FAILURE(start_game());
    const auto pressed = std::chrono::steady_clock::now();
    // Had the key not ended the pause, the menu would take Enter at once and show the new
    // game's settings instead.
    press({"Enter"});
    ASSERT_TRUE(wait_for_menu(1));
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - pressed);
    std::cout << "the menu showed " << took.count() << " ms after the key\n";
    RecordProperty("title_key_to_menu_ms", std::to_string(took.count()));
    EXPECT_TRUE(close_ends_game());
    EXPECT_EQ(read_file(file), "title_pause = key\n");
}

}  // namespace
}  // namespace riddle::e2e
