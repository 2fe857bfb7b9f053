// SPDX-License-Identifier: GPL-2.0-or-later
// The options screen in the real window: O on the menu, the sound switched and a key given, each
// written to the player's settings file with its other lines kept; Esc back to the menu.
#include <fstream>

#include "game_fixture.h"

namespace riddle::e2e {
namespace {

TEST_F(GameTest, TheOptionsScreenWritesThePlayersSettingsFile) {
    const Keys give_j = {"Down", "Down", "Down", "Down",  "Down", "Down",
                         "Down", "Down", "Down", "Enter", "j"};
    const auto snaps = replay({{"o"}, {"Down", "Enter"}, give_j, {"Esc"}});

    const std::filesystem::path config = temp_.path() / "config";
    const std::filesystem::path file = config / "twisting-riddle" / "settings";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "# kept\n";
    ASSERT_NO_FATAL_FAILURE(start_game({"XDG_CONFIG_HOME=" + config.string()}));
    ASSERT_TRUE(wait_for_menu(1));
    press({"o"});
    ASSERT_TRUE(wait_for_image(snaps[0], "the options screen"));
    press({"Down", "Enter"});
    ASSERT_TRUE(wait_for_image(snaps[1], "the sound off"));
    press(give_j);
    ASSERT_TRUE(wait_for_image(snaps[2], "j given to turn left"));
    press({"Esc"});
    ASSERT_TRUE(wait_for_image(snaps[3], "the menu as before"));
    ASSERT_TRUE(wait_for_menu(1));
    EXPECT_EQ(read_file(file), "# kept\nmute = on\nkey_turn_left = j\n");
    EXPECT_TRUE(close_ends_game());
}

}  // namespace
}  // namespace riddle::e2e
