// SPDX-License-Identifier: GPL-2.0-or-later
// The Windows program under Wine: a desktop start keeps the saves under %APPDATA%; a save that
// fails asks in a message box, and the answer is honoured.
#include <thread>

#include "game_fixture.h"
#include "wine_places.h"

namespace riddle::e2e {
namespace {

using namespace std::chrono_literals;

namespace fs = std::filesystem;

// riddle-replay plays the scored game and leaves it with Esc; the program plays the same turns,
// each picture the same as riddle-replay's.
class ScoredGameTest : public GameTest {
  protected:
    void play_scored_game() {
        GameTest::play_scored_game(replay({scored_game_setup(), scored_game_turns(), {"Esc"}}));
    }
};

TEST_F(ScoredGameTest, ASavedGameContinuesAfterTheProgramStartsAgain) {
    ASSERT_NO_FATAL_FAILURE(play_scored_game());
    press({"Esc"});
    ASSERT_TRUE(wait_for_menu(1));
    ASSERT_TRUE(close_ends_game());
    EXPECT_EQ(read_file(game_dir() / "TAVIQ2.DAT"), read_file(replay_dir() / "TAVIQ2.DAT"));
    EXPECT_EQ(read_file(game_dir() / "TAVIQ1.DAT").size(), 58u);

    // riddle-replay continues its own saved game in a second run, the program in a second start:
    // menu entry 2 lists the game, Enter continues it.
    const Keys continue_game = {"Down", "Enter", "Enter"};
    const auto continued = replay({continue_game});
    ASSERT_NO_FATAL_FAILURE(start_game());
    ASSERT_TRUE(wait_for_menu(1));
    press(continue_game);
    EXPECT_TRUE(wait_for_image(continued[0], "the continued cube"));
    EXPECT_TRUE(close_ends_game());
}

// End task (the process killed, as TerminateProcess or SIGKILL of Wine's process does) 1.5 s
// after the last turn: the next start has the game as Esc would have saved it, and no record.
TEST_F(ScoredGameTest, AKilledGameIsThereAtTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(play_scored_game());
    ASSERT_NO_FATAL_FAILURE(kill_and_start_again());
    EXPECT_EQ(read_file(game_dir() / "TAVIQ2.DAT"), read_file(replay_dir() / "TAVIQ2.DAT"));
    EXPECT_EQ(read_file(game_dir() / "TAVIQ1.DAT").size(), 58u);
    EXPECT_FALSE(fs::exists(game_dir() / "TAVIQ.REC"));
}

TEST_F(GameTest, DesktopStartKeepsTheSavesUnderAppData) {
    const auto before = app_data();
    if (before) fs::remove_all(*before / "twisting-riddle");
    const auto snaps = replay({scored_game_setup(), {"Esc"}});
    ASSERT_NO_FATAL_FAILURE(start_game({}, {"--desktop"}));
    ASSERT_TRUE(wait_for_menu(1));
    press(scored_game_setup());
    ASSERT_TRUE(wait_for_image(snaps[0], "the scrambled cube"));
    press({"Esc"});
    ASSERT_TRUE(wait_for_menu(1));
    const auto roaming = app_data();
    ASSERT_TRUE(roaming.has_value()) << "no AppData\\Roaming in " << wine_prefix();
    const fs::path saves = *roaming / "twisting-riddle";
    EXPECT_EQ(read_file(saves / "TAVIQ2.DAT"), read_file(replay_dir() / "TAVIQ2.DAT"));
    EXPECT_EQ(read_file(saves / "TAVIQ1.DAT").size(), 58u);
    EXPECT_FALSE(fs::exists(game_dir() / "TAVIQ1.DAT"));
    EXPECT_TRUE(close_ends_game());
}

class FailureBoxTest : public GameTest {
  protected:
    // Plays a scored game whose save on Esc fails (a directory takes the cube file's name) and
    // waits for the message box; returns its window.
    std::optional<Window> fail_a_save() {
        fs::create_directory(game_dir() / "TAVIQ2.DAT");
        const auto snaps = replay({scored_game_setup()});
        start_game();
        if (HasFatalFailure() || !wait_for_menu(1)) return std::nullopt;
        press(scored_game_setup());
        if (!wait_for_image(snaps[0], "the scrambled cube")) return std::nullopt;
        press({"Esc"});
        return failure_box();
    }

    // The next failure box, waited for.
    std::optional<Window> failure_box() {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (std::chrono::steady_clock::now() < deadline) {
            for (const char* number : {"75", "57", "61", "5"}) {
                const std::string title =
                    std::string("Unhandled Error #") + number + " - twisting-riddle";
                if (auto box = x_->find_window(title, 0ms)) return box;
            }
            std::this_thread::sleep_for(100ms);
        }
        ADD_FAILURE() << "no failure box appeared";
        return std::nullopt;
    }
};

TEST_F(FailureBoxTest, NoEndsTheProgramWithStatus1) {
    const auto box = fail_a_save();
    ASSERT_TRUE(box.has_value());
    x_->focus(*box);
    press({"n"});  // the No button's mnemonic
    EXPECT_EQ(wait_for_exit(30s), 1);
    EXPECT_EQ(read_file(game_dir() / "TAVIQ1.DAT").size(), 0u);
}

TEST_F(FailureBoxTest, YesGoesOnToTheMenu) {
    const auto box = fail_a_save();
    ASSERT_TRUE(box.has_value());
    x_->focus(*box);
    press({"y"});
    // Back at the menu the game whose save failed is brought back from its record first: that
    // save fails too, and Yes there keeps the game aside under a name of its own.
    const auto again = failure_box();
    ASSERT_TRUE(again.has_value());
    x_->focus(*again);
    press({"y"});
    x_->focus(window_);
    EXPECT_TRUE(wait_for_menu(1));
    EXPECT_TRUE(fs::exists(game_dir() / "TAVIQ.REC.BAD"));
    EXPECT_TRUE(close_ends_game());
}

}  // namespace
}  // namespace riddle::e2e
