// SPDX-License-Identifier: GPL-2.0-or-later
// Continuing: the full check, the saved-game list and its choice, loading a cube state, and the
// refusal of damaged games.
#include <gtest/gtest.h>

#include <filesystem>

#include "saves/continue_game.h"
#include "saves/save_game.h"
#include "saves_fixture.h"

namespace riddle {
namespace {

class ContinueTest : public SavesTest {
  protected:
    // The list with `keys` typed ahead; false when it still waits for a key.
    bool run_list(std::initializer_list<const char*> keys) {
        L = 0;
        CAT = 0;
        DATUMU = 0;
        MDRI = 0;
        return finishes(keys, [] { YOMIKOMI1(L, CAT, DATUMU, MDRI); });
    }
};

TEST_F(ContinueTest, FullCheckRefusesAtTenOrMoreGames) {
    for (int saved : {0, 9, 10, 11}) {
        write_games(some_games(saved));
        bool shown = false;
        at_pause(
            [&] { shown = shows_text(12, 15, " The data is full.  Delete either data. ", 7); });
        MDRI = 0;
        YOMIKOMI3(MDRI);
        EXPECT_EQ(MDRI, saved >= 10 ? 1 : 0) << saved << " games";
        EXPECT_EQ(shown, saved >= 10) << saved << " games";
        EXPECT_TRUE(screen_blank());
    }
}

TEST_F(ContinueTest, NoSavedGameIsSaidAndChangesNothing) {
    bool shown = false;
    at_pause([&] { shown = shows_text(12, 30, "  There is no data.  ", 7); });
    EXPECT_TRUE(run_list({}));
    EXPECT_TRUE(shown);
    EXPECT_EQ(DATUMU, 0);
    EXPECT_EQ(MDRI, 0);
    EXPECT_TRUE(screen_blank());
    EXPECT_TRUE(std::filesystem::exists(kSummaryFile));
    EXPECT_EQ(std::filesystem::file_size(kSummaryFile), 0u);
}

TEST_F(ContinueTest, ListShowsTheSummariesOnTheTiledTable) {
    std::vector<Game> games = some_games(3);
    games[1].summary.RECNO = 7;  // the list shows RECNO - 1, whatever the position
    set_field(games[2].summary.RMKS, "Comp");
    write_games(games);
    EXPECT_FALSE(run_list({}));

    EXPECT_TRUE(shows_text(7, 11, "     N A M E      ", 7));
    EXPECT_TRUE(shows_text(7, 38, "dv-No", 7));
    EXPECT_TRUE(shows_text(7, 44, "dific", 7));
    EXPECT_TRUE(shows_text(7, 52, "start", 7));
    EXPECT_TRUE(shows_text(7, 61, "  time", 7));
    EXPECT_TRUE(shows_text(7, 71, "rmks", 7));
    EXPECT_TRUE(shows_text(8, 5, " 0 ", 13));
    EXPECT_TRUE(shows_text(9, 5, " 6 ", 7));
    EXPECT_TRUE(shows_text(10, 5, " 2 ", 7));
    EXPECT_TRUE(shows_text(10, 9, "Player 3" + std::string(22, ' '), 7));
    EXPECT_TRUE(shows_text(10, 40, " 5 ", 7));  // DVNO
    EXPECT_TRUE(shows_text(10, 46, " 4 ", 7));  // DIFIC
    EXPECT_TRUE(shows_text(10, 50, "03-05-2026", 7));
    EXPECT_TRUE(shows_text(10, 61, "00:03:15", 7));
    EXPECT_TRUE(shows_text(10, 71, "Comp", 7));

    for (int x : {30, 55, 295, 343, 391, 471, 559, 591}) {
        EXPECT_EQ(pixel(x, 95), 2);
        EXPECT_EQ(pixel(x, 200), 2);
        EXPECT_EQ(pixel(x, 271), 2);
    }
    EXPECT_EQ(pixel(300, 271), 2);
    EXPECT_EQ(pixel(296, 272), 8);  // below the grid, tile row 2: green in x mod 8 = 2..5
    EXPECT_EQ(pixel(300, 272), 10);
    for (int y : {0, 200, 385}) EXPECT_EQ(pixel(633, y), 2);
    EXPECT_EQ(pixel(634, 200), 0);
    EXPECT_EQ(pixel(10, 18), 10);  // tile row 0: all light green
    EXPECT_EQ(pixel(10, 13), 8);   // tile row 4: all dark grey
    EXPECT_EQ(pixel(40, 260), 0);  // an empty table cell stays black
}

TEST_F(ContinueTest, UpAndDownMoveTheHighlightWithWrapAround) {
    write_games(some_games(3));
    const struct {
        std::initializer_list<const char*> keys;
        int highlighted;
    } cases[] = {{{"Up"}, 3},
                 {{"Up", "Down"}, 1},
                 {{"Down", "Down"}, 3},
                 {{"Down", "Down", "Down"}, 1},
                 {{"x", "Down"}, 2}};
    for (const auto& one : cases) {
        EXPECT_FALSE(run_list(one.keys));
        for (int position = 1; position <= 3; ++position) {
            const int colour = position == one.highlighted ? 13 : 7;
            EXPECT_TRUE(
                shows_text(position + 7, 5, " " + std::to_string(position - 1) + " ", colour));
        }
        EXPECT_EQ(foreground_color(), 7);
    }
}

TEST_F(ContinueTest, SingleGameKeepsTheHighlight) {
    write_games(some_games(1));
    for (const char* key : {"Up", "Down"}) {
        EXPECT_FALSE(run_list({key}));
        EXPECT_TRUE(shows_text(8, 5, " 0 ", 13)) << key;
    }
}

TEST_F(ContinueTest, EnterChoosesAndEscBacksOut) {
    const std::vector<Game> games = some_games(3);
    write_games(games);

    EXPECT_TRUE(run_list({"Enter"}));
    EXPECT_EQ(L, 1);
    EXPECT_EQ(MDRI, 0);
    EXPECT_EQ(DATUMU, 1);
    EXPECT_EQ(CAT, games[0].summary.DVNO);
    EXPECT_EQ(summary_bytes(STOCKRECORD), summary_bytes(games[0].summary));
    EXPECT_TRUE(screen_blank());

    EXPECT_TRUE(run_list({"Up", "Enter"}));
    EXPECT_EQ(L, 3);
    EXPECT_EQ(CAT, games[2].summary.DVNO);
    EXPECT_EQ(summary_bytes(STOCKRECORD), summary_bytes(games[2].summary));

    EXPECT_TRUE(run_list({"Down", "Esc"}));
    EXPECT_EQ(L, 2);
    EXPECT_EQ(MDRI, 1);
    EXPECT_EQ(DATUMU, 1);
    EXPECT_EQ(CAT, 0);
    EXPECT_EQ(summary_bytes(STOCKRECORD), summary_bytes(games[2].summary));  // the last read
    EXPECT_TRUE(screen_blank());
}

TEST_F(ContinueTest, MoreThanElevenGamesListTheFirstEleven) {
    const std::vector<Game> games = some_games(13);
    write_games(games);
    EXPECT_FALSE(run_list({"Up"}));
    EXPECT_TRUE(shows_text(18, 5, " 10 ", 13));
    EXPECT_TRUE(shows_text(17, 9, "Player 10", 7));
    EXPECT_TRUE(run_list({"Up", "Down", "Up", "Enter"}));
    EXPECT_EQ(L, 11);
    EXPECT_EQ(summary_bytes(STOCKRECORD), summary_bytes(games[10].summary));
}

TEST_F(ContinueTest, ContinuedGameLoadsAndIsSavedBackInPlace) {
    std::vector<Game> games = some_games(3);
    set_field(games[1].summary.TIME, "00:12:34");
    write_games(games);
    ASSERT_TRUE(run_list({"Down", "Enter"}));
    ASSERT_TRUE(saved_game_intact(2));
    EXPECT_EQ(STOCKRECORD.DIFIC, games[1].summary.DIFIC);
    EXPECT_EQ(field_text(STOCKRECORD.TIME), "00:12:34");

    C.create(static_cast<int>(CAT));
    YOMIKOMI2(L, CAT);
    const std::vector<float> loaded = C.cells();
    fill_faces(games[1].summary.DVNO, 2);
    EXPECT_EQ(loaded, C.cells());

    // Played on and left: the same record takes the new state, the count stays 3.
    C(1, 1) = C(1, 1) == 1 ? 2 : 1;
    set_field(STOCKRECORD.TIME, "00:20:00");
    float rcno = L;
    KAKIDASI1(rcno, C, CAT, STOCKRECORD);
    EXPECT_EQ(file_bytes(kSummaryFile).size(), 174u);
    ASSERT_TRUE(run_list({"Down", "Enter"}));
    EXPECT_EQ(field_text(STOCKRECORD.TIME), "00:20:00");
    EXPECT_EQ(field_text(STOCKRECORD.NAME), field_text(games[1].summary.NAME));
    EXPECT_EQ(STOCKRECORD.RECNO, 2);
    const std::vector<float> saved = C.cells();
    YOMIKOMI2(L, CAT);
    EXPECT_EQ(C.cells(), saved);
}

TEST_F(ContinueTest, DamagedGamesAreRefusedAndLeftAsTheyAre) {
    const Game good = make_game(1, 3, 2, "Good", 1);
    struct Case {
        const char* what;
        Game game;
        std::size_t cube_bytes;  // of the cube file
    };
    std::vector<Case> cases;
    cases.push_back({"intact", good, kCubeBytes});
    for (int dvno : {1, 11, 0}) {
        Case one{"DVNO", good, kCubeBytes};
        one.game.summary.DVNO = static_cast<std::int16_t>(dvno);
        cases.push_back(one);
    }
    for (int dific : {0, 6}) {
        Case one{"DIFIC", good, kCubeBytes};
        one.game.summary.DIFIC = static_cast<std::int16_t>(dific);
        cases.push_back(one);
    }
    cases.push_back({"short cube file", good, 300});  // ends inside face 6
    cases.push_back({"no cube file", good, 0});
    Case larger{"cube of a smaller n", good, kCubeBytes};
    larger.game.summary.DVNO = 4;
    cases.push_back(larger);
    Case seven{"colour 7", good, kCubeBytes};
    seven.game.cube[4] = '7';
    cases.push_back(seven);

    for (const Case& one : cases) {
        write_games({one.game});
        Bytes cube = one.game.cube;
        cube.resize(one.cube_bytes);
        write_file(kCubeFile, cube);
        if (one.cube_bytes == 0) std::filesystem::remove(kCubeFile);
        STOCKRECORD = one.game.summary;
        EXPECT_EQ(saved_game_intact(1),
                  one.cube_bytes == kCubeBytes && std::string(one.what) == "intact")
            << one.what;
        EXPECT_EQ(file_bytes(kCubeFile), cube) << one.what;
        EXPECT_EQ(std::filesystem::exists(kCubeFile), one.cube_bytes != 0) << one.what;
    }
}

}  // namespace
}  // namespace riddle
