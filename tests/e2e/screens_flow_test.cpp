// SPDX-License-Identifier: GPL-2.0-or-later
// Every screen of a flow, from the title to an n = 5 exercise game after some turns, shows pixel
// for pixel the frame riddle-replay snaps after the same keys. The Windows program under Wine and
// the arm64 program under qemu run it too.
#include "game_fixture.h"

namespace riddle::e2e {
namespace {

TEST_F(GameTest, EveryScreenOfAFlowMatchesTheReplaySnaps) {
    const std::vector<Keys> groups = {
        {},                                   // the title
        {},                                   // the main menu
        {"Enter"},                            // the settings
        {"Right", "Right", "Right"},          // n = 5
        {"Enter"},                            // an exercise game at n = 5
        {"8", "Right", "6", "Up", "4", "2"},  // turns
        {"9", "9", "Left", "8", "7"},         // face steps and a turn on another face
        {"Esc"},                              // back to the menu
    };
    const auto snaps = replay(groups);
    ASSERT_NO_FATAL_FAILURE(start_game());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        press(groups[i]);
        ASSERT_TRUE(wait_for_image(snaps[i], "replay snap " + std::to_string(i)));
    }
    EXPECT_TRUE(close_ends_game());
}

}  // namespace
}  // namespace riddle::e2e
