// SPDX-License-Identifier: GPL-2.0-or-later
// A journal that is a game's only copy: left by a start whose bring-back failed (answered Yes),
// it is set aside before the next game, never written over; where even that fails, the next
// game is not written to the journal.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "saves/game_journal.h"
#include "saves_fixture.h"

namespace riddle {
namespace {

class GameJournalTest : public SavesTest {
  protected:
    // Records `game` as a new game in play.
    static void record_new(const Game& game) {
        STOCKRECORD = game.summary;
        CAT = game.summary.DVNO;
        fill_faces(game.summary.DVNO, 5);
        const float rcno = 0;
        write_journal(rcno, C, CAT, STOCKRECORD, JournalWrite::AsItGoes);
    }

    // A killed game's record, then a start whose save of it fails (a directory in the way of
    // the cube's stage), answered Yes.
    void start_that_cannot_bring_back(const std::vector<Game>& saved) {
        write_games(saved);
        keep_earlier_game(false);
        record_new(make_game(0, 4, 2, "Killed", 6));
        killed_ = file_bytes(kJournalFile);
        ASSERT_FALSE(killed_.empty());
        std::filesystem::create_directory(kCubeStage);
        backend.queue_answer(true);
        bring_back_game();
        std::filesystem::remove(kCubeStage);
        ASSERT_EQ(boxes(), 1);
        ASSERT_EQ(file_bytes(kJournalFile), killed_);
    }

    Bytes killed_;
};

TEST_F(GameJournalTest, AJournalLeftByAFailedStartIsSetAsideBeforeTheNextGame) {
    const std::vector<Game> saved = some_games(2);
    start_that_cannot_bring_back(saved);
    keep_earlier_game(false);
    EXPECT_FALSE(std::filesystem::exists(kJournalFile));
    EXPECT_EQ(file_bytes(kJournalAside), killed_);
    record_new(make_game(0, 3, 1, "Next", 2));
    EXPECT_TRUE(std::filesystem::exists(kJournalFile));
    EXPECT_EQ(file_bytes(kJournalAside), killed_);
    EXPECT_EQ(files_on_disk(), layout(saved));
}

TEST_F(GameJournalTest, WhereTheJournalCannotBeSetAsideTheNextGameIsNotJournalled) {
    const std::vector<Game> saved = some_games(1);
    start_that_cannot_bring_back(saved);
    set_fault_hook(
        [](FileStep step, const std::string&) { return step == FileStep::Rename ? EIO : 0; });
    backend.queue_answer(true);
    keep_earlier_game(false);
    set_fault_hook(nullptr);
    EXPECT_EQ(boxes(), 2);
    record_new(make_game(0, 3, 1, "Next", 2));
    EXPECT_EQ(file_bytes(kJournalFile), killed_);
    EXPECT_FALSE(std::filesystem::exists(kJournalAside));
    // Back at the menu with the disk whole again: the earlier game is brought back.
    keep_earlier_game(true);
    EXPECT_FALSE(std::filesystem::exists(kJournalFile));
    EXPECT_EQ(file_bytes(kSummaryFile).size(), 2 * kSummaryLength);
    EXPECT_EQ(game_slice(file_bytes(kSummaryFile), 1, kSummaryLength), layout(saved).summary);
}

}  // namespace
}  // namespace riddle
