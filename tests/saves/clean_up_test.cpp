// SPDX-License-Identifier: GPL-2.0-or-later
// The clean-up screen: its list and help lines, deleting with renumbering, and leaving.
#include <gtest/gtest.h>

#include <filesystem>

#include "saves/clean_up.h"
#include "saves_fixture.h"

namespace riddle {
namespace {

class CleanUpTest : public SavesTest {
  protected:
    // The clean-up with `keys` typed ahead; false when it still waits for a key.
    bool run(std::initializer_list<const char*> keys) {
        MDRI = 0;
        if (!finishes(keys, [] { DEETASEIRI(MDRI); })) return false;
        EXPECT_EQ(MDRI, 1);
        return true;
    }

    // Both files hold exactly `games`, renumbered 1, 2, ...
    void expect_files_hold(std::vector<Game> games) {
        for (std::size_t i = 0; i < games.size(); ++i)
            games[i].summary.RECNO = static_cast<std::int16_t>(i + 1);
        EXPECT_EQ(files_on_disk(), layout(games));
    }
};

TEST_F(CleanUpTest, ListNumbersPositionsAndShowsTheHelpLines) {
    std::vector<Game> games = some_games(2);
    games[1].summary.RECNO = 9;
    write_games(games);
    EXPECT_FALSE(run({"Down"}));
    EXPECT_TRUE(shows_text(7, 11, "     N A M E      ", 7));
    EXPECT_TRUE(shows_text(7, 71, "rmks", 7));
    EXPECT_TRUE(shows_text(8, 5, " 0 ", 7));
    EXPECT_TRUE(shows_text(9, 5, " 1 ", 13));
    EXPECT_TRUE(shows_text(9, 9, "Player 2", 7));
    EXPECT_TRUE(shows_text(19, 25, " It chooses with the up&down cursor key.", 6));
    EXPECT_TRUE(shows_text(20, 25, " It deletes with the Return key.", 6));
    EXPECT_TRUE(shows_text(21, 25, " It returns with the ESC.", 6));
    for (int x : {100, 150, 540}) {  // the help texts' cells cover the box's top line
        EXPECT_EQ(pixel(x, 288), 2);
        EXPECT_EQ(pixel(x, 336), 2);
    }
    for (int y : {288, 300, 336}) {
        EXPECT_EQ(pixel(100, y), 2);
        EXPECT_EQ(pixel(540, y), 2);
    }
    EXPECT_EQ(pixel(104, 340), 8);  // tile row 340 mod 9 = 7, x mod 8 = 0
    EXPECT_EQ(pixel(104, 330), 0);  // inside the help box: black
    EXPECT_EQ(pixel(30, 150), 2);
}

TEST_F(CleanUpTest, DeletingRenumbersTheGamesBehind) {
    const std::vector<Game> games = some_games(3);
    write_games(games);
    // Delete position 2, then the list starts over on the first position.
    EXPECT_FALSE(run({"Down", "Enter"}));
    expect_files_hold({games[0], games[2]});
    EXPECT_TRUE(shows_text(8, 5, " 0 ", 13));
    EXPECT_TRUE(shows_text(9, 5, " 1 ", 7));
    EXPECT_TRUE(shows_text(9, 9, "Player 3", 7));
    for (int x = 32; x < 590; ++x)  // row 10 is empty now
        for (int y = 144; y < 159; ++y) ASSERT_NE(pixel(x, y), 7) << x << "," << y;
    EXPECT_EQ(STOCKRECORD.RECNO, 2);  // the last summary copied

    EXPECT_TRUE(run({"Enter", "Esc"}));  // Enter without moving deletes the first
    expect_files_hold({games[2]});
    EXPECT_TRUE(screen_blank());
}

TEST_F(CleanUpTest, DeletingTheOnlyGameLeavesTwoEmptyFiles) {
    write_games(some_games(1));
    bool shown = false;
    at_pause([&] { shown = shows_text(12, 30, "There is not data.", 7); }, {"Enter"});
    EXPECT_TRUE(run({}));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(std::filesystem::exists(kSummaryFile));
    EXPECT_TRUE(std::filesystem::exists(kCubeFile));
    EXPECT_EQ(file_bytes(kSummaryFile).size(), 0u);
    EXPECT_EQ(file_bytes(kCubeFile).size(), 0u);
    EXPECT_FALSE(std::filesystem::exists(kSummaryCleanUp));
    EXPECT_FALSE(std::filesystem::exists(kCubeCleanUp));
    EXPECT_TRUE(screen_blank());
}

TEST_F(CleanUpTest, EscAndAnEmptyFileDeleteNothing) {
    EXPECT_TRUE(run({}));  // nothing saved: the message, then back
    EXPECT_EQ(file_bytes(kSummaryFile).size(), 0u);

    const std::vector<Game> games = some_games(2);
    write_games(games);
    EXPECT_TRUE(run({"Down", "Esc"}));
    expect_files_hold(games);
    EXPECT_TRUE(screen_blank());
}

TEST_F(CleanUpTest, StaleTemporariesAndShortFilesAreHandled) {
    std::vector<Game> games = some_games(13);
    write_games(games);
    // The cube file ends inside the last game; temporaries of an interrupted clean-up remain.
    Bytes cube = file_bytes(kCubeFile);
    cube.resize(cube.size() - 700);
    write_file(kCubeFile, cube);
    write_file(kSummaryCleanUp, Bytes(3 * 58, 'x'));
    write_file(kCubeCleanUp, Bytes(7 * 512, 'x'));

    EXPECT_FALSE(run({"Up", "Enter"}));  // position 11, the last listed
    games.erase(games.begin() + 10);
    // The 13th game, behind the 12 rewritten, moves up as far as the file holds it.
    for (std::size_t i = 0; i < games.size(); ++i)
        games[i].summary.RECNO = static_cast<std::int16_t>(i + 1);
    games.back().summary.RECNO = 13;
    Files expected = layout(games);
    expected.cube.resize(expected.cube.size() - 700);
    EXPECT_EQ(files_on_disk(), expected);
}

}  // namespace
}  // namespace riddle
