// SPDX-License-Identifier: GPL-2.0-or-later
// A scored game leaves the real program through Esc or the window's close button: both save it
// exactly as riddle-replay's run of the same keys does, and continuing it shows the same cube.
#include <ctime>
#include <regex>

#include "game_test.h"

namespace riddle::e2e {

namespace {

using namespace std::chrono_literals;

constexpr char kSummaryFile[] = "TAVIQ1.DAT";
constexpr char kCubeFile[] = "TAVIQ2.DAT";
// START (MM-DD-YYYY) and TIME (HH:MM:SS) of the 58-byte summary record depend on the clock.
constexpr std::size_t kStartOffset = 36;
constexpr std::size_t kClockFieldsLength = 18;

std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%m-%d-%Y", &local);
    return text;
}

// The game's save files equal those of the replay, apart from the start date and the play
// time, which must be a date of the test's run and a few minutes at most.
testing::AssertionResult same_saves(const std::filesystem::path& game,
                                    const std::filesystem::path& replay,
                                    const std::string& first_day) {
    const std::string cube = read_file(game / kCubeFile);
    if (cube.empty() || cube != read_file(replay / kCubeFile))
        return testing::AssertionFailure()
               << "the cube file (" << cube.size() << " bytes) differs from riddle-replay's";
    std::string summary = read_file(game / kSummaryFile);
    std::string expected = read_file(replay / kSummaryFile);
    if (summary.size() != 58 || expected.size() != 58)
        return testing::AssertionFailure() << "the summary file holds " << summary.size()
                                           << " bytes instead of one 58-byte record";
    const std::string clock_fields = summary.substr(kStartOffset, kClockFieldsLength);
    static const std::regex played("(\\d\\d-\\d\\d-\\d{4})00:0\\d:[0-5]\\d");
    std::smatch match;
    if (!std::regex_match(clock_fields, match, played) ||
        (match[1] != first_day && match[1] != today()))
        return testing::AssertionFailure()
               << "start date and play time read \"" << clock_fields << "\"";
    summary.erase(kStartOffset, kClockFieldsLength);
    expected.erase(kStartOffset, kClockFieldsLength);
    if (summary != expected)
        return testing::AssertionFailure() << "the summary record differs from riddle-replay's";
    return testing::AssertionSuccess();
}

class SavesTest : public GameTest {
  protected:
    // Plays the scored game up to the turned cube, checking each play screen against the
    // replay's snaps: [0] the scrambled start, [1] after the turns. The game starts with `env`
    // and `args` (see start_game).
    void play_scored_game(const std::vector<std::string>& env = {},
                          const std::vector<std::string>& args = {}) {
        snaps_ = replay({scored_game_setup(), scored_game_turns(), {"Esc"}});
        ASSERT_NE(snaps_[0], snaps_[1]) << "the turns changed nothing";
        ASSERT_NO_FATAL_FAILURE(start_game(env, args));
        ASSERT_TRUE(wait_for_menu(1));
        press(scored_game_setup());
        ASSERT_TRUE(wait_for_image(snaps_[0], "the scrambled cube"));
        press(scored_game_turns());
        ASSERT_TRUE(wait_for_image(snaps_[1], "the cube after the turns"));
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

}  // namespace
}  // namespace riddle::e2e
