// SPDX-License-Identifier: GPL-2.0-or-later
// The installer under Wine: installed silently, it puts the program in Program Files and a Start
// menu shortcut that starts it with --desktop (saves under %APPDATA%); uninstalled silently, it
// removes the program and leaves the saved games.
#include <thread>

#include "game_fixture.h"
#include "wine_places.h"

namespace riddle::e2e {
namespace {

using namespace std::chrono_literals;

namespace fs = std::filesystem;

class InstallerTest : public GameTest {
  protected:
    // Runs a Windows program under Wine to its end; its exit status.
    std::optional<int> run_windows_program(const std::string& program,
                                           const std::vector<std::string>& args) {
        std::vector<std::string> argv{RIDDLE_GAME_PATH};
        argv.insert(argv.end(), args.begin(), args.end());
        Child run(argv, game_dir(), environment_with({"RIDDLE_WINE_PROGRAM=" + program}),
                  temp_.path() / "program.out", temp_.path() / "program.err");
        return run.wait(120s);
    }
};

TEST_F(InstallerTest, InstallsSilentlyWithAShortcutThatKeepsSavesUnderAppData) {
    if (!fs::exists(RIDDLE_WINDOWS_INSTALLER))
        GTEST_SKIP() << RIDDLE_WINDOWS_INSTALLER << " is not there: run scripts/package windows";
    ASSERT_EQ(run_windows_program(RIDDLE_WINDOWS_INSTALLER, {"/S"}), 0);
    const fs::path installed = wine_prefix() / "drive_c" / "Program Files" / "twisting-riddle";
    for (const char* file : {"twisting-riddle.exe", "README.txt", "LICENSE", "Uninstall.exe"})
        EXPECT_TRUE(fs::is_regular_file(installed / file)) << file;
    const fs::path shortcut = wine_prefix() / "drive_c" / "ProgramData" / "Microsoft" / "Windows" /
                              "Start Menu" / "Programs" / "3 Geometric Twisting Riddle" /
                              "3 Geometric Twisting Riddle.lnk";
    ASSERT_TRUE(fs::is_regular_file(shortcut));

    const auto roaming = app_data();
    ASSERT_TRUE(roaming.has_value());
    const fs::path saves = *roaming / "twisting-riddle";
    fs::remove_all(saves);
    const auto snaps = replay({scored_game_setup(), {"Esc"}});
    ASSERT_NO_FATAL_FAILURE(
        start_game({"RIDDLE_WINE_PROGRAM=start"}, {"/wait", "/unix", shortcut.string()}));
    ASSERT_TRUE(wait_for_menu(1));
    press(scored_game_setup());
    ASSERT_TRUE(wait_for_image(snaps[0], "the scrambled cube"));
    press({"Esc"});
    ASSERT_TRUE(wait_for_menu(1));
    EXPECT_EQ(read_file(saves / "TAVIQ2.DAT"), read_file(replay_dir() / "TAVIQ2.DAT"));
    // `start` need not wait for a program started through a shortcut: the window tells.
    x_->request_close(window_);
    for (int i = 0; i < 100 && x_->has_window(kWindowTitle); ++i)
        std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(x_->has_window(kWindowTitle));

    ASSERT_EQ(run_windows_program((installed / "Uninstall.exe").string(), {"/S"}), 0);
    // The uninstaller runs on from a copy of itself: wait until it has removed the program
    // and then the shortcut.
    for (int i = 0;
         i < 200 && (fs::exists(installed / "twisting-riddle.exe") || fs::exists(shortcut)); ++i)
        std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(fs::exists(installed / "twisting-riddle.exe"));
    EXPECT_FALSE(fs::exists(shortcut));
    EXPECT_EQ(read_file(saves / "TAVIQ2.DAT"), read_file(replay_dir() / "TAVIQ2.DAT"))
        << "the uninstaller left the saved games";
}

}  // namespace
}  // namespace riddle::e2e
