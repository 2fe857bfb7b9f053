// SPDX-License-Identifier: GPL-2.0-or-later
// A scored game leaves the real program through Esc, the window's close button, a polite signal
// or the X server going away: each saves it exactly as riddle-replay's run of the same keys does,
// and continuing it shows the same cube.
#include <signal.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <regex>
#include <thread>

#include "game_fixture.h"
#include "saved_games.h"

namespace riddle::e2e {

namespace {

using namespace std::chrono_literals;

// The cube file's new bytes, written and flushed before the pair is replaced.
constexpr char kCubeStage[] = "TAVIQ2.NEW";

class SavesTest : public GameTest {
  protected:
    // riddle-replay plays the scored game and leaves it with Esc; then the game plays it up to
    // the turned cube, checked against riddle-replay's snaps (play_scored_game). The game starts
    // with `env` and `args` (see start_game).
    void play_scored_game(const std::vector<std::string>& env = {},
                          const std::vector<std::string>& args = {}) {
        snaps_ = replay({scored_game_setup(), scored_game_turns(), {"Esc"}});
        ASSERT_NE(snaps_[0], snaps_[1]) << "the turns changed nothing";
        GameTest::play_scored_game(snaps_, env, args);
    }

    std::vector<Image> snaps_;
    const std::string first_day_ = today();
};

TEST_F(SavesTest, EscSavesTheGameAndContinuingItShowsTheSameCube) {
    ASSERT_NO_FATAL_FAILURE(play_scored_game());
    press({"Esc"});
    ASSERT_TRUE(wait_for_menu(1));
    EXPECT_TRUE(same_saves(game_dir(), replay_dir(), first_day_));

    // Menu entry 2 lists the saved game; Enter continues it. The flat view's face and the
    // cursor carry over within a run, so the whole picture is the one left with Esc.
    press({"Down", "Enter", "Enter"});
    ASSERT_TRUE(wait_for_image(snaps_[1], "the continued cube"));
    press({"Esc"});
    ASSERT_TRUE(wait_for_menu(1));
    EXPECT_TRUE(same_saves(game_dir(), replay_dir(), first_day_));

    // Menu entry 4, then any key ends the program.
    press({"Up", "Enter"});
    ASSERT_TRUE(wait_for_farewell());
    press({"space"});
    EXPECT_EQ(wait_for_exit(10s), 0);
}

// The window minimised (a window manager unmaps it) pauses a scored game: the cube is covered,
// the clock stops, the key that resumes turns nothing, and the 10 s hidden are not played time.
TEST_F(SavesTest, AWindowHiddenFor10SecondsAddsNothingToThePlayingTime) {
    const auto started = std::chrono::steady_clock::now();
    ASSERT_NO_FATAL_FAILURE(play_scored_game());
    x_->unmap(window_);
    std::this_thread::sleep_for(10s);
    x_->map(window_);
    ASSERT_TRUE(wait_for(
        [](const Image& screen) {
            // The menus' frame over the whole screen: the play screen's grey corner is gone.
            return screen.at(0, 0) == palette_pixel(2) && screen.at(12, 12) == palette_pixel(2);
        },
        "the paused screen"));
    x_->focus(window_);
    press({"8"});
    ASSERT_TRUE(wait_for_image(snaps_[1], "the cube as it was, not turned"));
    press({"Esc"});
    ASSERT_TRUE(wait_for_menu(1));
    const auto run_seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started)
            .count();
    EXPECT_TRUE(same_saves(game_dir(), replay_dir(), first_day_));
    const std::string time = read_file(game_dir() / kSummaryFile).substr(46, 8);
    const int played = std::stoi(time.substr(0, 2)) * 3600 + std::stoi(time.substr(3, 2)) * 60 +
                       std::stoi(time.substr(6, 2));
    // Every second of the run but the 10 hidden ones may be play, and one more for rounding.
    EXPECT_LE(played, run_seconds - 10 + 1)
        << time << " played in a run of " << run_seconds << " s";
}

TEST_F(SavesTest, CloseButtonDuringAScoredGameSavesItAsEscWould) {
    ASSERT_NO_FATAL_FAILURE(play_scored_game());
    EXPECT_TRUE(close_ends_game());
    EXPECT_TRUE(same_saves(game_dir(), replay_dir(), first_day_));
}

// The desktop menu entry starts the game with --desktop: the saves go to
// $XDG_DATA_HOME/twisting-riddle/, made when missing, and none to the working directory.
TEST_F(SavesTest, DesktopStartKeepsTheSavesInTheDataDirectory) {
    const std::filesystem::path data = temp_.path() / "data";
    ASSERT_NO_FATAL_FAILURE(play_scored_game({"XDG_DATA_HOME=" + data.string()}, {"--desktop"}));
    press({"Esc"});
    ASSERT_TRUE(wait_for_menu(1));
    EXPECT_TRUE(same_saves(data / "twisting-riddle", replay_dir(), first_day_));
    EXPECT_FALSE(std::filesystem::exists(game_dir() / kSummaryFile));
    EXPECT_FALSE(std::filesystem::exists(game_dir() / kCubeFile));
    EXPECT_TRUE(close_ends_game());
}

// SIGTERM, SIGHUP and SIGINT end the program as the close button does.
class SignalTest : public SavesTest, public testing::WithParamInterface<int> {};

TEST_P(SignalTest, SignalDuringAScoredGameSavesItAsEscWould) {
    ASSERT_NO_FATAL_FAILURE(play_scored_game());
    ASSERT_EQ(::kill(game_->pid(), GetParam()), 0);
    EXPECT_EQ(wait_for_exit(10s), 0);
    EXPECT_TRUE(same_saves(game_dir(), replay_dir(), first_day_));
}

INSTANTIATE_TEST_SUITE_P(Polite, SignalTest, testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

// Signals that keep coming while the game saves do not cut the save short. strace holds the save
// at the flush of the cube's new file (3 s, far longer than sending the signals takes) once the
// first SIGTERM has started it; ten more land there, 2 ms apart, before the flush goes on.
TEST_F(SavesTest, FurtherSignalsDuringTheSaveDoNotCutItShort) {
    // LeakSanitizer cannot check a program that is traced when it ends.
    ASSERT_NO_FATAL_FAILURE(play_scored_game({"ASAN_OPTIONS=detect_leaks=0"}));
    const std::filesystem::path log = temp_.path() / "strace.log";
    const std::filesystem::path held = std::filesystem::weakly_canonical(game_dir()) / kCubeStage;
    Child tracer({"strace", "-qq", "-f", "-p", std::to_string(game_->pid()), "-o", log.string(),
                  "-e", "signal=none", "-e", "trace=fsync,fdatasync", "-P", held.string(), "-e",
                  "inject=fsync,fdatasync:delay_enter=3000000:when=1"},
                 temp_.path(), environment_with({}), temp_.path() / "strace.out",
                 temp_.path() / "strace.err");
    const auto deadline = std::chrono::steady_clock::now() + kScreenTimeout;
    while (!game_->traced_by(tracer.pid()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(game_->traced_by(tracer.pid()))
        << "strace did not attach: " << read_file(temp_.path() / "strace.err");

    ASSERT_EQ(::kill(game_->pid(), SIGTERM), 0);
    const auto flushing = [&] { return read_file(log).find("sync(") != std::string::npos; };
    while (!flushing() && game_->running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(flushing()) << "the save never flushed " << held;
    for (int sent = 0; sent < 10; ++sent) {
        ASSERT_EQ(::kill(game_->pid(), SIGTERM), 0);
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_EQ(read_file(log).find("DELAYED"), std::string::npos)
        << "the flush ended before the signals were sent:\n"
        << read_file(log);
    EXPECT_EQ(wait_for_exit(30s), 0);
    EXPECT_EQ(tracer.wait(10s), 0);
    EXPECT_NE(read_file(log).find("DELAYED"), std::string::npos) << "strace held no flush";
    EXPECT_TRUE(same_saves(game_dir(), replay_dir(), first_day_));
}

// SIGKILL 1.5 s after the last turn: the next start brings the game back from its record, as Esc
// would have saved it then (a new game appended).
TEST_F(SavesTest, KilledNewGameIsThereAtTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(play_scored_game());
    ASSERT_NO_FATAL_FAILURE(kill_and_start_again());
    EXPECT_TRUE(same_saves(game_dir(), replay_dir(), first_day_));
    EXPECT_FALSE(std::filesystem::exists(game_dir() / "TAVIQ.REC"));
}

// The same for a continued game: written back over its own record, no second entry.
TEST_F(SavesTest, KilledContinuedGameIsBackInItsOwnRecord) {
    const Keys continue_first = {"Esc", "Down", "Enter", "Enter"};
    const Keys more_turns = {"8", "6"};
    const auto snaps =
        replay({scored_game_setup(), scored_game_turns(), continue_first, more_turns, {"Esc"}});
    ASSERT_NE(snaps[2], snaps[3]) << "the turns changed nothing";
    ASSERT_NO_FATAL_FAILURE(GameTest::play_scored_game(snaps));
    press(continue_first);
    ASSERT_TRUE(wait_for_image(snaps[2], "the continued cube"));
    press(more_turns);
    ASSERT_TRUE(wait_for_image(snaps[3], "the continued cube turned"));
    ASSERT_NO_FATAL_FAILURE(kill_and_start_again());
    EXPECT_TRUE(same_saves(game_dir(), replay_dir(), first_day_));
}

// Turns 150 ms apart, the window SIGKILLed 50 ms after the last: the next start has the game with
// at least every turn made more than a second before the kill.
TEST_F(SavesTest, KilledMidBurstKeepsEveryTurnOlderThanASecond) {
    const Keys burst = {"8", "6", "8", "2", "4", "8", "6", "2", "4", "8", "6", "2", "4", "8"};
    // The cube as Esc saves it after each number of the burst's turns.
    std::vector<std::string> cubes;
    std::vector<Image> snaps;
    for (std::size_t made = 0; made <= burst.size(); ++made) {
        std::filesystem::remove_all(replay_dir());
        snaps = replay({scored_game_setup(), Keys(burst.begin(), burst.begin() + made), {"Esc"}});
        cubes.push_back(read_file(replay_dir() / kCubeFile));
    }
    ASSERT_NO_FATAL_FAILURE(start_game());
    ASSERT_TRUE(wait_for_menu(1));
    press(scored_game_setup());
    ASSERT_TRUE(wait_for_image(snaps[0], "the scrambled cube"));
    std::vector<std::chrono::steady_clock::time_point> sent;
    for (const std::string& key : burst) {
        if (!sent.empty()) std::this_thread::sleep_for(150ms);
        press({key});
        sent.push_back(std::chrono::steady_clock::now());
    }
    std::this_thread::sleep_for(50ms);
    const auto killed = std::chrono::steady_clock::now();
    game_->kill();
    std::size_t old_turns = 0;
    while (old_turns < sent.size() && sent[old_turns] + 1s <= killed) ++old_turns;
    ASSERT_NO_FATAL_FAILURE(start_game());
    ASSERT_TRUE(wait_for_menu(1));
    EXPECT_TRUE(close_ends_game());
    const std::string cube = read_file(game_dir() / kCubeFile);
    std::size_t kept = cubes.size();
    for (std::size_t made = 0; made < cubes.size(); ++made)
        if (cubes[made] == cube) kept = made;
    ASSERT_LT(kept, cubes.size()) << "the cube is none of the burst's";
    std::cout << "turns kept: " << kept << " of " << burst.size() << ", " << old_turns
              << " of them older than 1 s at the kill\n";
    EXPECT_GE(kept, old_turns);
}

// The game on an X server of the test's own, which the test then kills.
class DisplayLostTest : public SavesTest {
  protected:
    void SetUp() override {
        const std::filesystem::path number = temp_.path() / "xvfb.out";
        xvfb_ = std::make_unique<Child>(
            std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24",
                                     "-nolisten", "tcp"},
            temp_.path(), environment_with({}), number, temp_.path() / "xvfb.err");
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!read_file(number).ends_with('\n')) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "Xvfb named no display";
            std::this_thread::sleep_for(10ms);
        }
        if (const char* display = std::getenv("DISPLAY")) outer_display_ = display;
        const std::string text = read_file(number);
        setenv("DISPLAY", (":" + text.substr(0, text.size() - 1)).c_str(), 1);
        SavesTest::SetUp();
    }

    void TearDown() override {
        SavesTest::TearDown();
        if (outer_display_)
            setenv("DISPLAY", outer_display_->c_str(), 1);
        else
            unsetenv("DISPLAY");
    }

    std::unique_ptr<Child> xvfb_;
    std::optional<std::string> outer_display_;
};

TEST_F(DisplayLostTest, XServerGoneDuringAScoredGameSavesItAndEndsTheProgram) {
    ASSERT_NO_FATAL_FAILURE(play_scored_game());
    // The test's own connection would end the test with the server.
    x_.reset();
    xvfb_->kill();
    EXPECT_EQ(wait_for_exit(10s), 1);
    stderr_expected_ = true;
    EXPECT_EQ(read_file(game_stderr()),
              "twisting-riddle: the connection to the display was lost\n");
    EXPECT_TRUE(same_saves(game_dir(), replay_dir(), first_day_));
}

}  // namespace
}  // namespace riddle::e2e
