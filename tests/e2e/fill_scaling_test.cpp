// SPDX-License-Identifier: GPL-2.0-or-later
// The scaling that fills the window: the window's pictures at sizes that are no whole multiple and
// in full screen, each the filled picture of riddle-replay's snap, and the options screen's switch.
#include <filesystem>
#include <fstream>

#include "game_fixture.h"
#ifdef RIDDLE_WINE_PREFIX
#include "../windows/wine_places.h"
#endif

namespace riddle::e2e {
namespace {

// The settings file the game reads, in its folder, removed when the test ends: the desktop's under
// the test's XDG_CONFIG_HOME; Windows' under the Wine prefix's %APPDATA%, which the prefix has once
// a program has run in it.
struct SettingsFile {
    std::filesystem::path path;
    ~SettingsFile() {
        if (!path.empty()) std::filesystem::remove(path);
    }
};

class FillTest : public GameTest {
  protected:
    SettingsFile settings_file() {
#ifdef RIDDLE_WINE_PREFIX
        if (!app_data()) {
            start_game();
            if (HasFatalFailure() || !close_ends_game()) return {};
        }
        const auto roaming = app_data();
        if (!roaming) return {};
        const std::filesystem::path folder = *roaming / "twisting-riddle";
#else
        const std::filesystem::path folder = config_dir() / "twisting-riddle";
#endif
        std::filesystem::create_directories(folder);
        return {folder / "settings"};
    }
};

// With `scaling = fill` the picture fills the window at any size, reduced smoothly from its
// enlargement, and full screen too; the options screen switches back to whole multiples at once
// and writes the line.
TEST_F(FillTest, FillScalingDrawsTheLargestPictureThatFitsAndTheOptionsSwitchItBack) {
    std::filesystem::create_directories(replay_dir());
    const std::filesystem::path replay_settings = replay_dir() / "settings";
    std::ofstream(replay_settings) << "scaling = fill\n";
    const auto snaps = replay({{"o"}, {"Down", "Down", "Enter"}}, {"--settings", replay_settings});
    const SettingsFile file = settings_file();
    ASSERT_FALSE(file.path.empty()) << "no place for the settings";
    std::ofstream(file.path) << "scaling = fill\n";
    ASSERT_NO_FATAL_FAILURE(start_game());
    // At 640x480 the filled picture is the picture itself.
    ASSERT_TRUE(wait_for_menu(1));
    const Image menu = screen_;
    const Size screen = x_->screen_size();
    for (const Size size : {Size{1000, 700}, Size{700, 741}, Size{641, 481}, Size{960, 720}}) {
        x_->resize(window_, size);
        EXPECT_TRUE(wait_for_image(filled(menu, size, screen),
                                   "the menu filling a " + std::to_string(size.width) + "x" +
                                       std::to_string(size.height) + " window"));
    }
    press({"alt+Enter"});
    EXPECT_TRUE(wait_for_image(filled(menu, screen, screen), "the menu filling the screen"));
    press({"alt+Enter"});
    // Back at its size before, then another.
    ASSERT_TRUE(wait_for_image(filled(menu, {960, 720}, screen), "the menu filling 960x720"));
    x_->resize(window_, {1000, 700});
    ASSERT_TRUE(wait_for_image(filled(menu, {1000, 700}, screen), "the menu filling 1000x700"));
    press({"o"});
    ASSERT_TRUE(wait_for_image(filled(snaps[0], {1000, 700}, screen), "the options filling"));
    press({"Down", "Down", "Enter"});
    EXPECT_TRUE(
        wait_for_image(scaled(snaps[1], {1000, 700}, 1, screen), "the options in whole multiples"));
    EXPECT_EQ(read_file(file.path), "scaling = whole\n");
    EXPECT_TRUE(close_ends_game());
}

}  // namespace
}  // namespace riddle::e2e
