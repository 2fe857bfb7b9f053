// SPDX-License-Identifier: GPL-2.0-or-later
// Saving a game: where its records land, appending and overwriting, and what stays untouched.
#include <gtest/gtest.h>

#include <filesystem>

#include "saves/save_game.h"
#include "saves_fixture.h"

namespace riddle {
namespace {

class SaveGameTest : public SavesTest {
  protected:
    // Saves `game` the way the main flow does: STOCKRECORD and C filled, then KAKIDASI1.
    void save(const Game& game, float rcno, int seed) {
        STOCKRECORD = game.summary;
        CAT = game.summary.DVNO;
        fill_faces(game.summary.DVNO, seed);
        KAKIDASI1(rcno, C, CAT, STOCKRECORD);
    }
};

TEST_F(SaveGameTest, FirstGameIsGameOneAndCreatesBothFiles) {
    Game game = make_game(0, 2, 1, "Ann", 0);
    save(game, 0, 0);
    EXPECT_EQ(STOCKRECORD.RECNO, 1);
    game.summary.RECNO = 1;
    EXPECT_EQ(file_bytes(kSummaryFile), summary_bytes(game.summary));
    EXPECT_EQ(file_bytes(kCubeFile), game.cube);
    EXPECT_FALSE(std::filesystem::exists(kSummaryStage));
    EXPECT_FALSE(std::filesystem::exists(kCubeStage));
}

TEST_F(SaveGameTest, NewGameAppendsAtItsOffsets) {
    const struct {
        int saved;
        std::size_t summary_size;
        std::size_t cube_size;
    } cases[] = {{2, 174, 4608}, {9, 580, 15360}};
    for (const auto& one : cases) {
        const std::vector<Game> games = some_games(one.saved);
        write_games(games);
        const Bytes summary_before = file_bytes(kSummaryFile);
        const Bytes cube_before = file_bytes(kCubeFile);

        Game game = make_game(0, 4, 3, "New", 5);
        save(game, 0, 5);
        game.summary.RECNO = static_cast<std::int16_t>(one.saved + 1);
        const Bytes summary = file_bytes(kSummaryFile);
        const Bytes cube = file_bytes(kCubeFile);
        ASSERT_EQ(summary.size(), one.summary_size);
        ASSERT_EQ(cube.size(), one.cube_size);
        EXPECT_EQ(Bytes(summary.begin(), summary.end() - 58), summary_before);
        EXPECT_EQ(Bytes(cube.begin(), cube.end() - 1536), cube_before);
        EXPECT_EQ(game_slice(summary, one.saved + 1, kSummaryLength), summary_bytes(game.summary));
        EXPECT_EQ(game_slice(cube, one.saved + 1, kCubeBytes), game.cube);
    }
}

TEST_F(SaveGameTest, ContinuedGameIsWrittenOverItsOwnRecords) {
    std::vector<Game> games = some_games(4);
    write_games(games);
    // Game 3 (summary bytes 116-173, cube bytes 3072-4607), now a solved 2-cube: no trace of
    // its old rows remains, and the games around it are untouched.
    Game game = games[2];
    game.summary.DVNO = 2;
    set_field(game.summary.TIME, "01:02:03");
    set_field(game.summary.RMKS, "Comp");
    save(game, 3, 0);
    EXPECT_EQ(STOCKRECORD.RECNO, 3);
    games[2] = make_game(3, 2, game.summary.DIFIC, "Player 3", 0, "Comp");
    set_field(games[2].summary.TIME, "01:02:03");
    EXPECT_EQ(files_on_disk(), layout(games));
}

TEST_F(SaveGameTest, PartialLastSummaryRecordDoesNotCount) {
    std::vector<Game> games = some_games(2);
    write_games(games);
    Bytes summary = file_bytes(kSummaryFile);
    summary.pop_back();  // 115 bytes: one game and 57 stray bytes
    write_file(kSummaryFile, summary);

    Game game = make_game(0, 3, 2, "Second", 4);
    save(game, 0, 4);
    EXPECT_EQ(STOCKRECORD.RECNO, 2);
    game.summary.RECNO = 2;
    const Bytes after = file_bytes(kSummaryFile);
    ASSERT_EQ(after.size(), 116u);
    EXPECT_EQ(game_slice(after, 2, kSummaryLength), summary_bytes(game.summary));
    EXPECT_EQ(game_slice(file_bytes(kCubeFile), 2, kCubeBytes), game.cube);
}

TEST_F(SaveGameTest, SolvedNewGameLeftWithEscOccupiesTwoPositions) {
    Game game = make_game(0, 2, 1, "Twice", 0);
    save(game, 0, 0);
    STOCKRECORD.RECNO = 0;  // the main flow's record is the same in-memory copy
    set_field(STOCKRECORD.RMKS, "Comp");
    float rcno = 0;
    KAKIDASI1(rcno, C, CAT, STOCKRECORD);
    const Bytes summary = file_bytes(kSummaryFile);
    ASSERT_EQ(summary.size(), 116u);
    const STOCKITEM first = decode_summary(summary.data());
    const STOCKITEM second = decode_summary(summary.data() + 58);
    EXPECT_EQ(first.RECNO, 1);
    EXPECT_EQ(second.RECNO, 2);
    EXPECT_EQ(field_text(first.RMKS), "    ");
    EXPECT_EQ(field_text(second.RMKS), "Comp");
    EXPECT_EQ(field_text(second.NAME), field_text(first.NAME));
    EXPECT_EQ(file_bytes(kCubeFile).size(), 3072u);
}

}  // namespace
}  // namespace riddle
