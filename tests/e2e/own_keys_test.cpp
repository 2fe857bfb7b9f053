// SPDX-License-Identifier: GPL-2.0-or-later
// Keys of one's own: a key given to a game's key in the settings file plays as that key in the
// real window, the game's own key still works, and a binding that cannot be used is reported in
// one line on the standard error and ignored.
#include <fstream>

#include "game_fixture.h"

namespace riddle::e2e {
namespace {

TEST_F(GameTest, AKeyGivenInTheSettingsTurnsTheLayerAsTheGameKeyDoes) {
    const Keys exercise_game = {"Enter", "Right", "Enter"};  // new game, n = 3, exercise
    const auto snaps = replay({exercise_game, {"4"}, {"8"}});

    const std::filesystem::path config = temp_.path() / "config";
    std::filesystem::create_directories(config / "twisting-riddle");
    std::ofstream(config / "twisting-riddle" / "settings") << "key_turn_left = j\nkey_up = 8\n";
    stderr_expected_ = true;
    ASSERT_NO_FATAL_FAILURE(start_game({"XDG_CONFIG_HOME=" + config.string()}));
    // The refused binding is told in the game too, in one line after the title.
    ASSERT_TRUE(wait_for(notice_shown, "the settings notice"));
    ASSERT_TRUE(wait_for_menu(1));
    press(exercise_game);
    ASSERT_TRUE(wait_for_image(snaps[0], "the solved n = 3 cube"));
    x_->press("j");
    ASSERT_TRUE(wait_for_image(snaps[1], "the row turned left by j"));
    press({"8"});
    ASSERT_TRUE(wait_for_image(snaps[2], "the column turned up by 8, not moved by it"));
    EXPECT_EQ(read_file(game_stderr()),
              "twisting-riddle: " + (config / "twisting-riddle" / "settings").string() +
                  ": key_up = 8: already one of the game's keys; it is "
                  "ignored\n");
}

}  // namespace
}  // namespace riddle::e2e
