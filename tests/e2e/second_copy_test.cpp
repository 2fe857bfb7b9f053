// SPDX-License-Identifier: GPL-2.0-or-later
// A second copy of the program started on the saved games of a running one: its window shows
// the notice that the games are in use, as riddle-replay draws it beside a held lock, then the
// farewell, and it ends; the first copy plays on and saves its game.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <utility>

#include "game_fixture.h"

namespace riddle::e2e {
namespace {

using namespace std::chrono_literals;

namespace fs = std::filesystem;

class SecondCopyTest : public GameTest {
  protected:
    // riddle-replay's first frame in a directory whose lock another process holds.
    Image notice_as_replay_draws_it() {
        const fs::path dir = temp_.path() / "locked";
        fs::create_directory(dir);
        std::ofstream(dir / "first.script") << "snap first.png\nwait\n";
        const int lock = open((dir / "TAVIQ.LCK").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (lock < 0 || flock(lock, LOCK_EX) != 0)
            throw std::runtime_error("the test cannot lock " + (dir / "TAVIQ.LCK").string());
        Child run({RIDDLE_REPLAY_PATH, "first.script"}, dir, environment_with({}), dir / "log.txt",
                  dir / "err.txt");
        const auto status = run.wait(120s);
        close(lock);
        if (status != 0)
            throw std::runtime_error("riddle-replay failed: " + read_file(dir / "err.txt"));
        return read_png(dir / "first.png");
    }
};

TEST_F(SecondCopyTest, IsToldTheSavedGamesAreInUseAndTheFirstSavesOn) {
    const Image in_use = notice_as_replay_draws_it();
    const auto saved = replay({scored_game_setup(), {"Esc"}});
    ASSERT_NO_FATAL_FAILURE(start_game());
    ASSERT_TRUE(wait_for_menu(1));

    Child second({RIDDLE_GAME_PATH}, game_dir(), environment_with({}), temp_.path() / "second.out",
                 temp_.path() / "second.err");
    const auto window = x_->find_window(kWindowTitle, kScreenTimeout, window_);
    ASSERT_TRUE(window.has_value()) << "the second copy showed no window";
    const Window first = std::exchange(window_, *window);
    EXPECT_TRUE(wait_for_image(in_use, "the second copy's notice that the games are in use"));
    EXPECT_TRUE(wait_for_farewell());
    x_->focus(window_);
    press({"space"});
    EXPECT_EQ(second.wait(10s), 0);
    EXPECT_EQ(read_file(temp_.path() / "second.err"), "");
    EXPECT_FALSE(fs::exists(game_dir() / "TAVIQ1.DAT")) << "the second copy wrote the games";

    window_ = first;
    x_->focus(window_);
    press(scored_game_setup());
    ASSERT_TRUE(wait_for_image(saved[0], "the first copy's scrambled cube"));
    press({"Esc"});
    ASSERT_TRUE(wait_for_menu(1));
    EXPECT_EQ(read_file(game_dir() / "TAVIQ2.DAT"), read_file(replay_dir() / "TAVIQ2.DAT"));
    EXPECT_EQ(read_file(game_dir() / "TAVIQ1.DAT").size(), 58u);
    EXPECT_TRUE(close_ends_game());
}

}  // namespace
}  // namespace riddle::e2e
