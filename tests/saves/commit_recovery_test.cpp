// SPDX-License-Identifier: GPL-2.0-or-later
// A commit cut short, then its files changed by something else: the next start-up goes forward
// to the new pair or back to the old one by the sums in the commit mark, or, where neither can
// be had, leaves the files as they are and says they are damaged. Never games paired with
// other games' cubes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "saves/clean_up.h"
#include "saves/save_game.h"
#include "saves_fixture.h"

namespace riddle {
namespace {

namespace fs = std::filesystem;

// Thrown by the hook: the program ends right there.
struct Stop {};

// What became of one rename of the commit by the time the program started again.
enum class Step {
    Staged,   // the stage waits beside the old file
    Renamed,  // the file is the new one
    Lost,     // the stage was deleted: the old file is there
    Spoilt,   // the stage was cut short
};

enum class Pair { Old, New, Left };

struct Case {
    Step first;
    Step second;
    bool second_names_kept;  // the old files' second names (the hard links) still there
    bool summed_mark;        // false: a mark of the two renames alone, as older copies wrote
    Pair expected;
};

const Case kCases[] = {
    {Step::Staged, Step::Staged, true, true, Pair::New},
    {Step::Renamed, Step::Staged, true, true, Pair::New},
    {Step::Renamed, Step::Renamed, true, true, Pair::New},
    {Step::Renamed, Step::Renamed, false, true, Pair::New},
    {Step::Renamed, Step::Lost, true, true, Pair::Old},
    {Step::Renamed, Step::Spoilt, true, true, Pair::Old},
    {Step::Lost, Step::Staged, true, true, Pair::Old},
    {Step::Staged, Step::Lost, false, true, Pair::Old},
    {Step::Renamed, Step::Lost, false, true, Pair::Left},
    {Step::Renamed, Step::Spoilt, false, true, Pair::Left},
    {Step::Renamed, Step::Staged, false, false, Pair::New},
};

const char* const kDamaged = "The saved games are damaged.  They have been left as they are.";

class CommitRecoveryTest : public SavesTest {
  protected:
    struct Work {
        const char* name;
        std::array<std::string, 2> stages;  // in the order of their renames
        std::function<void()> run;
    };

    // Runs `work` and stops it once `renames` of its renames are done, right before the next
    // one (or, after both, right before the mark's removal).
    static void stop_after(const Work& work, int renames) {
        set_fault_hook([renames, seen = 0](FileStep step, const std::string& name) mutable {
            if (step == FileStep::Rename && seen++ == renames) throw Stop{};
            if (step == FileStep::Remove && name == kCommitMark) throw Stop{};
            return 0;
        });
        EXPECT_THROW(work.run(), Stop);
        set_fault_hook(nullptr);
    }

    static void apply(Step step, const std::string& stage) {
        if (step == Step::Lost) fs::remove(stage);
        if (step == Step::Spoilt) fs::resize_file(stage, fs::file_size(stage) / 2);
    }

    void check(const Work& work) {
        const std::vector<Game> games = some_games(3);
        write_games(games);
        const Files old_pair = files_on_disk();
        work.run();
        const Files new_pair = files_on_disk();
        ASSERT_NE(old_pair, new_pair);
        for (const Case& c : kCases) {
            const char* const steps[] = {"staged", "renamed", "stage lost", "stage spoilt"};
            SCOPED_TRACE(std::string(work.name) + ": " + steps[static_cast<int>(c.first)] + ", " +
                         steps[static_cast<int>(c.second)] +
                         (c.second_names_kept ? ", second names kept" : "") +
                         (c.summed_mark ? "" : ", a mark of the names alone"));
            write_games(games);
            stop_after(work, (c.first == Step::Renamed) + (c.second == Step::Renamed));
            apply(c.first, work.stages[0]);
            apply(c.second, work.stages[1]);
            if (!c.second_names_kept) {
                fs::remove(kSummaryBackup);
                fs::remove(kCubeBackup);
            }
            if (!c.summed_mark) {
                const std::string first = work.stages[0] + " " + file_of(work.stages[0]) + "\n";
                const std::string second = work.stages[1] + " " + file_of(work.stages[1]) + "\n";
                const std::string text = first + second;
                write_file(kCommitMark, Bytes(text.begin(), text.end()));
            }
            const Files left = files_on_disk();

            bool told = false;
            at_pause([&] { told = shows_text(12, 9, kDamaged, 7); });
            // What a start-up does once it owns the saved games.
            EXPECT_FALSE(settle_saved_games());
            EXPECT_FALSE(remove_stale_stages());
            const Files expected = c.expected == Pair::Old   ? old_pair
                                   : c.expected == Pair::New ? new_pair
                                                             : left;
            EXPECT_EQ(files_on_disk(), expected);
            EXPECT_EQ(told, c.expected == Pair::Left);
            for (const std::string& name :
                 {kCommitMark, work.stages[0], work.stages[1], kSummaryBackup, kCubeBackup})
                EXPECT_FALSE(fs::exists(name)) << name;
            EXPECT_TRUE(backend.log_lines().empty());
            backend.set_wait_hook(nullptr);
        }
    }

    static std::string file_of(const std::string& stage) {
        return stage == kCubeStage || stage == kCubeCleanUp ? kCubeFile : kSummaryFile;
    }
};

TEST_F(CommitRecoveryTest, AStartUpEndsACutShortCommitWithOnePair) {
    check({"a save", {kCubeStage, kSummaryStage}, [] { save_new(make_game(0, 4, 2, "New", 0)); }});
    check({"a clean-up", {kSummaryCleanUp, kCubeCleanUp}, [] {
               report_if_failed(delete_saved_game(2), "DEETASEIRI");
           }});
}

// Damaged past both ways back: the files are left as they are, and an old file still under
// its second name is kept under a name of its own, named in the one line, at this start only.
// Neither the next start nor the next save removes it.
TEST_F(CommitRecoveryTest, ADamagedPairKeepsTheOldFilesItStillHas) {
    write_games(some_games(3));
    const Files old_pair = files_on_disk();
    // Stopped with both files renamed, before the second names go.
    set_fault_hook([renames = 0](FileStep step, const std::string&) mutable {
        if (step == FileStep::Rename) ++renames;
        if (step == FileStep::Remove && renames == 2) throw Stop{};
        return 0;
    });
    EXPECT_THROW(save_new(make_game(0, 4, 2, "New", 0)), Stop);
    set_fault_hook(nullptr);
    fs::resize_file(kCubeFile, fs::file_size(kCubeFile) / 2);
    fs::remove(kSummaryBackup);
    // A name already taken is passed over.
    write_file(kCubeBackup + ".1", Bytes{1, 2, 3});
    const Files left = files_on_disk();
    const std::string kept = kCubeBackup + ".2";
    const std::string line = "The saved games are damaged and left as they are.  Kept: " + kept;
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "the start that finds the mark" : "the next start");
        bool told = false;
        at_pause([&] {
            told = told || shows_text(12, 1 + static_cast<int>(80 - line.size()) / 2, line, 7);
        });
        // What a start-up does once it owns the saved games.
        EXPECT_FALSE(settle_saved_games());
        EXPECT_FALSE(remove_stale_stages());
        EXPECT_EQ(told, start == 0);
        EXPECT_EQ(files_on_disk(), left);
        EXPECT_EQ(file_bytes(kept), old_pair.cube);
        EXPECT_EQ(file_bytes(kCubeBackup + ".1"), (Bytes{1, 2, 3}));
        for (const std::string& name : {kCommitMark, kSummaryBackup, kCubeBackup})
            EXPECT_FALSE(fs::exists(name)) << name;
        EXPECT_TRUE(backend.log_lines().empty());
        backend.set_wait_hook(nullptr);
    }
    save_new(make_game(0, 4, 2, "Next", 0));
    EXPECT_EQ(file_bytes(kept), old_pair.cube);
    EXPECT_FALSE(fs::exists(kCubeBackup));
}

// An old file that an older version kept under its second name, found at a start with no mark
// or by a save, is kept under a name of its own; a second name holding the file itself (a save
// cut short before its mark) is removed.
TEST_F(CommitRecoveryTest, AnOldFileKeptUnderItsSecondNameOutlivesTheNextSave) {
    const Bytes kept_bytes{9, 8, 7};
    for (bool start : {true, false}) {
        SCOPED_TRACE(start ? "a start" : "a save without the start");
        fs::remove(kCubeBackup + ".1");
        write_games(some_games(3));
        write_file(kCubeBackup, kept_bytes);
        fs::copy_file(kSummaryFile, kSummaryBackup);
        if (start) {
            EXPECT_FALSE(settle_saved_games());
            EXPECT_FALSE(remove_stale_stages());
        } else {
            save_new(make_game(0, 4, 2, "New", 0));
        }
        EXPECT_EQ(file_bytes(kCubeBackup + ".1"), kept_bytes);
        EXPECT_FALSE(fs::exists(kCubeBackup));
        EXPECT_FALSE(fs::exists(kSummaryBackup));
        EXPECT_FALSE(fs::exists(kSummaryBackup + ".1"));
        EXPECT_TRUE(backend.log_lines().empty());
    }
}

}  // namespace
}  // namespace riddle
