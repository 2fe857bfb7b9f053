// SPDX-License-Identifier: GPL-2.0-or-later
// Interrupted and failing file operations: a save and a clean-up made to fail at each of their
// file operations in turn, or stopped right before it, never lose or damage a saved game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <new>

#include "platform/failure.h"
#include "platform/program_end.h"
#include "saves/clean_up.h"
#include "saves/continue_game.h"
#include "saves/save_game.h"
#include "saves_fixture.h"

namespace riddle {
namespace {

// Thrown by the hook: the program ends right there.
struct Stop {};

bool stages_left() {
    for (const std::string& name : {kSummaryStage, kCubeStage, kSummaryCleanUp, kCubeCleanUp,
                                    kCommitMark, kSummaryBackup, kCubeBackup})
        if (std::filesystem::is_regular_file(name)) return true;
    return false;
}

// Every saved game on disk is numbered by its position and can be played.
testing::AssertionResult all_games_valid() {
    const Bytes summary = file_bytes(kSummaryFile);
    for (std::size_t k = 1; k <= summary.size() / kSummaryLength; ++k) {
        STOCKRECORD = decode_summary(summary.data() + (k - 1) * kSummaryLength);
        if (STOCKRECORD.RECNO != static_cast<int>(k) || !saved_game_intact(static_cast<int>(k)))
            return testing::AssertionFailure() << "game " << k << " is not valid";
    }
    return testing::AssertionSuccess();
}

struct Scenario {
    const char* name;
    std::function<void()> set_up;  // puts the files in place
    std::function<void()> work;    // the save or clean-up, reporting its failures
};

class FaultTest : public SavesTest {
  protected:
    // Makes file operation `at` (0-based) fail with `err`, or with err = 0 stops the program
    // right before it.
    void fault_at(int at, int err) {
        set_fault_hook([at, err, seen = 0](FileStep, const std::string&) mutable {
            if (seen++ != at) return 0;
            if (err == 0) throw Stop{};
            return err;
        });
    }

    // What the next routine, or the next run, finds: the files after a settle.
    static Files settled() {
        set_fault_hook(nullptr);
        EXPECT_FALSE(settle_saved_games());
        EXPECT_FALSE(remove_stale_stages());
        EXPECT_FALSE(stages_left());
        return files_on_disk();
    }

    void check(const Scenario& scenario) {
        SCOPED_TRACE(scenario.name);
        scenario.set_up();
        const Files before = files_on_disk();
        std::vector<FileStep> steps;
        int marked = -1;  // the first write of the commit mark
        set_fault_hook([&](FileStep step, const std::string& name) {
            if (marked < 0 && step == FileStep::Write && name == kCommitMark)
                marked = static_cast<int>(steps.size());
            steps.push_back(step);
            return 0;
        });
        scenario.work();
        set_fault_hook(nullptr);
        const Files after = files_on_disk();
        ASSERT_NE(before, after);
        ASSERT_TRUE(all_games_valid());
        ASSERT_FALSE(stages_left());
        ASSERT_EQ(steps.back(), FileStep::SyncDirectory);
        // The first rename comes once the commit mark has landed: from there on the change is
        // finished, by the routine or by the settle after it. A program ending while the mark
        // is being flushed may leave either.
        const auto first_rename = std::find(steps.begin(), steps.end(), FileStep::Rename);
        ASSERT_NE(first_rename, steps.end());
        ASSERT_GT(marked, 0);
        const int committed = static_cast<int>(first_rename - steps.begin());

        const int count = static_cast<int>(steps.size());
        for (int at = 0; at < count; ++at) {
            SCOPED_TRACE("file operation " + std::to_string(at));
            scenario.set_up();
            backend.clear_log();
            backend.queue_answer(true);
            fault_at(at, ENOSPC);
            scenario.work();
            EXPECT_EQ(boxes(), 1);
            EXPECT_EQ(backend.log_lines().back().rfind("box Unhandled Error #61 - ", 0), 0u);
            EXPECT_EQ(settled(), at < committed ? before : after);

            scenario.set_up();
            fault_at(at, 0);
            EXPECT_THROW(scenario.work(), Stop);
            const Files now = settled();
            if (at <= marked) {
                EXPECT_EQ(now, before);
            }
            if (at >= committed) {
                EXPECT_EQ(now, after);
            }
            EXPECT_TRUE(now == before || now == after);
            EXPECT_TRUE(all_games_valid());
        }
    }

    void save_game(const Game& game, float rcno) {
        STOCKRECORD = game.summary;
        CAT = game.summary.DVNO;
        fill_faces(game.summary.DVNO, 3);
        KAKIDASI1(rcno, C, CAT, STOCKRECORD);
    }
};

TEST_F(FaultTest, SavingNeverLosesAGame) {
    const std::vector<Game> games = some_games(3);
    const auto three_games = [&] { write_games(games); };
    check({"append", three_games, [&] { save_game(make_game(0, 4, 2, "New", 0), 0); }});

    Game played = games[1];
    set_field(played.summary.TIME, "02:00:00");
    set_field(played.summary.RMKS, "Comp");
    check({"overwrite", three_games, [&] { save_game(played, 2); }});

    const auto no_files = [] {
        std::filesystem::remove(kSummaryFile);
        std::filesystem::remove(kCubeFile);
    };
    check({"first game", no_files, [&] { save_game(make_game(0, 2, 1, "First", 0), 0); }});
}

TEST_F(FaultTest, CleanUpNeverLosesAGame) {
    const std::vector<Game> games = some_games(3);
    const auto three_games = [&] { write_games(games); };
    for (int position : {1, 2, 3}) {
        check({"delete", three_games,
               [position] { report_if_failed(delete_saved_game(position), "DEETASEIRI"); }});
    }
    check({"delete the only game", [&] { write_games({games[0]}); },
           [] { report_if_failed(delete_saved_game(1), "DEETASEIRI"); }});
}

// Something the game does not handle (here: memory running out) thrown in the middle of a save
// ends the program with its message; the files are still the old ones, since the new ones
// replace them only by a rename.
TEST_F(FaultTest, AnUnhandledFailureMidSaveLeavesTheSavedGames) {
    write_games(some_games(2));
    const Files before = files_on_disk();
    set_fault_hook([](FileStep step, const std::string&) -> int {
        if (step == FileStep::Rename) throw std::bad_alloc{};
        return 0;
    });
    testing::internal::CaptureStderr();
    const int status = run_to_exit_status([] {
        STOCKRECORD = make_game(0, 3, 1, "Lost", 1).summary;
        float rcno = 0;
        CAT = 3;
        KAKIDASI1(rcno, C, CAT, STOCKRECORD);
    });
    set_fault_hook(nullptr);
    EXPECT_EQ(status, kUnhandledFailureStatus);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "twisting-riddle: out of memory: the game has ended\n");
    EXPECT_EQ(files_on_disk(), before);
    EXPECT_TRUE(all_games_valid());
}

// The summary's rename fails after the cube file's: the player ends the program, and the
// next run finishes the save it had committed.
TEST_F(FaultTest, AnsweringNoEndsTheProgramAndTheNextRunFinishesTheSave) {
    std::vector<Game> games = some_games(2);
    write_games(games);
    set_fault_hook([](FileStep step, const std::string& name) {
        return step == FileStep::Rename && name == kSummaryFile ? EIO : 0;
    });
    games.push_back(make_game(3, 3, 1, "Saved", 1));
    STOCKRECORD = games.back().summary;
    STOCKRECORD.RECNO = 0;
    float rcno = 0;
    CAT = 3;
    EXPECT_THROW(KAKIDASI1(rcno, C, CAT, STOCKRECORD), ProgramExit);
    EXPECT_EQ(boxes(), 1);
    EXPECT_TRUE(std::filesystem::exists(kCommitMark));
    EXPECT_EQ(settled(), layout(games));
}

// Real failures: a directory where a file must be written or read.
TEST_F(FaultTest, FilesThatCannotBeWrittenBringTheFailureBox) {
    const std::vector<Game> games = some_games(2);
    for (const std::string& blocked : {kCubeStage, kSummaryStage}) {
        write_games(games);
        const Files before = files_on_disk();
        std::filesystem::create_directory(blocked);
        backend.clear_log();
        backend.queue_answer(true);
        STOCKRECORD = make_game(0, 3, 1, "New", 1).summary;
        float rcno = 0;
        CAT = 3;
        KAKIDASI1(rcno, C, CAT, STOCKRECORD);
        EXPECT_EQ(boxes(), 1) << blocked;
        EXPECT_EQ(count_log("box Unhandled Error #75 - twisting-riddle | Error in KAKIDASI1 "
                            "(opening " +
                            blocked + "): Path/File access error  Continue? -> yes"),
                  1)
            << backend.log_lines().back();
        EXPECT_EQ(files_on_disk(), before) << blocked;
        EXPECT_FALSE(stages_left());
        std::filesystem::remove(blocked);
    }

    // Clean-up: the deletion is refused, the list comes back unchanged.
    write_games(games);
    const Files before = files_on_disk();
    std::filesystem::create_directory(kCubeCleanUp);
    backend.clear_log();
    backend.queue_answer(true);
    MDRI = 0;
    EXPECT_FALSE(finishes({"Enter"}, [] { DEETASEIRI(MDRI); }));
    EXPECT_EQ(boxes(), 1);
    EXPECT_EQ(files_on_disk(), before);
    EXPECT_TRUE(shows_text(9, 9, "Player 2", 7));
}

TEST_F(FaultTest, UnreadableSummaryFileReadsAsNoGame) {
    std::filesystem::create_directory(kSummaryFile);
    backend.queue_answer(true);
    backend.queue_answer(true);
    float l = 0;
    float datumu = 0;
    std::int16_t mdri = 0;
    YOMIKOMI1(l, CAT, datumu, mdri);
    EXPECT_EQ(datumu, 0);
    YOMIKOMI3(mdri);
    EXPECT_EQ(mdri, 0);
    EXPECT_EQ(boxes(), 2);
}

}  // namespace
}  // namespace riddle
