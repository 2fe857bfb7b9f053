// SPDX-License-Identifier: GPL-2.0-or-later
// The real program and riddle-replay run the same game: after the same keys the window shows,
// pixel for pixel, the frame that riddle-replay snaps.
#include "game_fixture.h"

namespace riddle::e2e {
namespace {

TEST_F(GameTest, PlayScreenAfterTurnKeysMatchesTheReplaySnap) {
    const Keys exercise_game = {"Enter", "Right", "Enter"};  // new game, n = 3, exercise
    const Keys turns = {"8", "Right", "6", "Up", "4", "9", "2", "7", "Left", "Down", "2"};
    const auto snaps = replay({exercise_game, turns});
    ASSERT_NE(snaps[0], snaps[1]) << "the turns changed nothing";

    ASSERT_NO_FATAL_FAILURE(start_game());
    ASSERT_TRUE(wait_for_menu(1));
    press(exercise_game);
    ASSERT_TRUE(wait_for_image(snaps[0], "the solved n = 3 cube"));
    press(turns);
    ASSERT_TRUE(wait_for_image(snaps[1], "the cube after the turn keys"));
}

}  // namespace
}  // namespace riddle::e2e
