// SPDX-License-Identifier: GPL-2.0-or-later
// The colour-vision aid in the window: F2 at the menu shows the aid's colours at once, an
// exercise game shows them as riddle-replay --colour-aid does, and the next start begins with
// them, remembered in the settings file.
#include "game_fixture.h"

namespace riddle::e2e {
namespace {

TEST_F(GameTest, ColourAidSwitchedAtTheMenuIsShownAndRemembered) {
    const std::vector<Keys> groups = {
        {},                           // the title
        {},                           // the main menu
        {"Enter", "Right", "Enter"},  // an exercise game at n = 3
        {"8", "Right"},               // a turn, and the star on another cell
    };
    const auto plain = replay(groups);
    const auto aid = replay(groups, {"--colour-aid"});
    ASSERT_NE(plain[1], aid[1]) << "the menu's frame is drawn in a face colour";

    ASSERT_NO_FATAL_FAILURE(start_game());
    ASSERT_TRUE(wait_for_image(plain[1], "the plain main menu"));
    press({"F2"});
    ASSERT_TRUE(wait_for_image(aid[1], "the main menu in the aid's colours"));
    for (std::size_t i = 2; i < groups.size(); ++i) {
        press(groups[i]);
        ASSERT_TRUE(wait_for_image(aid[i], "aid snap " + std::to_string(i)));
    }
    EXPECT_TRUE(close_ends_game());
    EXPECT_EQ(read_file(config_dir() / "twisting-riddle/settings"), "colour_aid = on\n");

    ASSERT_NO_FATAL_FAILURE(start_game());
    ASSERT_TRUE(wait_for_image(aid[1], "the main menu of the next start in the aid's colours"));
    // F2 again: the plain colours, remembered as well.
    press({"F2"});
    ASSERT_TRUE(wait_for_image(plain[1], "the plain main menu again"));
    EXPECT_TRUE(close_ends_game());
    EXPECT_EQ(read_file(config_dir() / "twisting-riddle/settings"), "colour_aid = off\n");
}

}  // namespace
}  // namespace riddle::e2e
