// SPDX-License-Identifier: GPL-2.0-or-later
// Not on Windows: riddle-replay and its PNG snaps are not built there (no libpng).
#include <png.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/backends/headless/replay.h"
#include "platform/failure.h"
#include "platform/frame.h"
#include "platform/key_queue.h"
#include "support/fixture.h"

namespace riddle {
namespace {

class ReplayTest : public HeadlessTest {
  protected:
    // A stand-in for the game: it collects the characters it reads and waits for input while
    // the queue is empty; "p" starts a pause, "?" asks a yes/no box, "q" ends with status 3.
    void game() {
        for (;;) {
            KeyStroke k;
            if (!key_queue().pop(k)) {
                platform().wait_point(WaitKind::Input);
                continue;
            }
            switch (k.character) {
                case 'q':
                    throw ProgramExit{3};
                case 'p':
                    platform().wait_point(WaitKind::Pause);
                    break;
                case '?':
                    seen += platform().ask_yes_no("T", "X") ? 'Y' : 'N';
                    break;
                default:
                    seen += static_cast<char>(k.character);
                    break;
            }
        }
    }

    int replay(const std::string& script) {
        std::istringstream in(script);
        return run_replay(
            in, "s.script", backend, [this] { game(); }, errors);
    }

    std::string seen;
    std::ostringstream errors;
};

TEST_F(ReplayTest, KeysWaitsAndTheEndOfTheGame) {
    EXPECT_EQ(replay("# a comment\n\nkey a shift+b space\ntype x  y \ntype Müß€\nwait\nkey q\n"
                     "wait\nexpect-exit\n"),
              0);
    EXPECT_EQ(seen, "aB x  y M\x81\xe1");
    EXPECT_EQ(backend.log_lines(), std::vector<std::string>{"exit 3"});
    EXPECT_EQ(errors.str(), "");
}

TEST_F(ReplayTest, TheRunEndsWhenTheScriptEnds) {
    EXPECT_EQ(replay("key a\nwait\nkey b q\n"), 0);
    EXPECT_EQ(seen, "a");
    EXPECT_TRUE(backend.log_lines().empty());
}

// `close` ends the game as the window's close button does: the game sees QuitRequested at the
// wait point it is in, and the run ends with status 0.
TEST_F(ReplayTest, CloseEndsTheGameAtItsWaitPoint) {
    EXPECT_EQ(replay("key a\nwait\nclose\nexpect-exit\n"), 0);
    EXPECT_EQ(seen, "a");
    EXPECT_EQ(backend.log_lines(), std::vector<std::string>{"exit 0"});
}

TEST_F(ReplayTest, NothingButExpectExitFollowsClose) {
    EXPECT_EQ(replay("close\nkey b\n"), 1);
    EXPECT_EQ(errors.str(), "riddle-replay: s.script:2: the game has ended before this command\n");
}

TEST_F(ReplayTest, AnswersAreUsedInOrder) {
    EXPECT_EQ(replay("answer yes\nanswer no\nkey ? ? ?\nwait\n"), 0);
    EXPECT_EQ(seen, "YNN");
    EXPECT_EQ(count_log("box T | X -> yes"), 1);
    EXPECT_EQ(count_log("box T | X -> no"), 2);
}

TEST_F(ReplayTest, WaitPauseSkipsNothingButInputWaits) {
    // A pause reached while the script waits for input simply goes on.
    EXPECT_EQ(replay("key p a\nwait\nkey b\nwait\n"), 0);
    EXPECT_EQ(seen, "ab");
    // Waiting for a pause runs through to it.
    seen.clear();
    EXPECT_EQ(replay("key a p\nwait pause\nkey c\nwait\n"), 0);
    EXPECT_EQ(seen, "ac");
}

TEST_F(ReplayTest, ClockCommandsSetAndMoveTheFakeClock) {
    EXPECT_EQ(replay("date 12-31-2025\ntime 23:59:58\nadvance 2.5\nkey a\nwait\n"), 0);
    const LocalTime t = backend.peek_clock();
    EXPECT_EQ(t.year, 2026);
    EXPECT_EQ(t.month, 1);
    EXPECT_EQ(t.day, 1);
    EXPECT_EQ(t.second, 0);
    EXPECT_EQ(t.millisecond, 500);
}

TEST_F(ReplayTest, ScriptErrorsNameTheLineAndFailTheRun) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"key a\nexpect-exit\n", "s.script:2: the game is still running"},
        {"key q\nwait\nkey a\n", "s.script:3: the game has ended before this command"},
        {"key a\nwait pause\n", "s.script:2: the game waits for keys, not for a pause"},
        {"\nfrobnicate\n", "s.script:2: unknown command \"frobnicate\""},
        {"key Up Upp\n", "s.script:1: unknown key \"Upp\""},
        {"key\n", "s.script:1: key needs at least one key name"},
        {"type\n", "s.script:1: type needs a text"},
        {"type a\xfc\n", "s.script:1: type needs UTF-8 text"},
        {"wait later\n", "s.script:1: wait takes nothing or \"pause\""},
        {"date 02-30-2026\n", "s.script:1: date takes a date MM-DD-YYYY"},
        {"date 2026-03-05\n", "s.script:1: date takes a date MM-DD-YYYY"},
        {"time 24:00:00\n", "s.script:1: time takes a time of day HH:MM:SS"},
        {"time 9:07:03\n", "s.script:1: time takes a time of day HH:MM:SS"},
        {"advance -1\n", "s.script:1: advance takes a number of seconds, 0 or more"},
        {"advance 1s\n", "s.script:1: advance takes a number of seconds, 0 or more"},
        {"answer maybe\n", "s.script:1: answer takes \"yes\" or \"no\""},
        {"snap\n", "s.script:1: snap needs a file name"},
        {"close now\n", "s.script:1: close takes nothing"},
    };
    for (const Case& c : cases) {
        errors.str("");
        KeyStroke discard;
        while (key_queue().pop(discard)) {
        }
        EXPECT_EQ(replay(c.script), 1) << c.script;
        EXPECT_EQ(errors.str(), std::string("riddle-replay: ") + c.error + "\n") << c.script;
    }
}

TEST_F(ReplayTest, SnapWritesTheFrameAsA640By480PngOfThePaletteColours) {
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) frame().at(x, y) = (x / 7 + y * 3) % 16;
    const std::string path = testing::TempDir() + "replay_snap.png";
    ASSERT_EQ(replay("snap " + path + "\n"), 0) << errors.str();

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&image, path.c_str()), 0) << image.message;
    EXPECT_EQ(image.width, 640u);
    EXPECT_EQ(image.height, 480u);
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_NE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr), 0);
    std::vector<std::uint8_t> expected(rgb.size());
    palette_to_pixels(frame().pixels, kRgbBytes, expected.data());
    EXPECT_EQ(rgb, expected);
    EXPECT_EQ(rgb[3 * (640 * 2 + 70)], kPalette[(10 + 6) % 16].r);
    std::remove(path.c_str());

    EXPECT_EQ(replay("snap /nonexistent/dir/x.png\n"), 1);
    EXPECT_NE(errors.str().find("cannot write /nonexistent/dir/x.png"), std::string::npos);
}

}  // namespace
}  // namespace riddle
