// SPDX-License-Identifier: GPL-2.0-or-later
// A change cut short, then its folder renamed or moved before the next start: the mark is the
// pair's by its names in its own folder, and the start finishes the change. A mark no pair can
// finish is kept aside and named; a stage another pair's mark names is left to that pair.
#include <filesystem>
#include <functional>
#include <map>
#include <system_error>

#include "saves/clean_up.h"
#include "saves/save_game.h"
#include "saves_fixture.h"

namespace riddle {
namespace {

namespace fs = std::filesystem;

// Whether symbolic links can be made here (not on Windows without the right to).
bool links_work() {
    std::error_code failed;
    fs::create_symlink("nowhere", "probe", failed);
    fs::remove("probe");
    return !failed;
}

// The locks taken by the starts go: on Windows an open file keeps its folder from being
// moved or removed.
void release_locks() {
    bool in_use = false;
    EXPECT_FALSE(lock_directories({}, in_use));
}

class MovedFolderTest : public SavesTest {
  protected:
    void TearDown() override {
        release_locks();
        SavesTest::TearDown();
    }

    struct Work {
        const char* name;
        std::function<void()> run;
    };

    static std::vector<Work> works() {
        return {{"a clean-up", [] { EXPECT_FALSE(delete_saved_game(1)); }},
                {"a new game's save", [] { save_new(make_game(0, 4, 2, "New", 0)); }}};
    }

    // For each work stopped at each rename in `top`/`from` (the pair laid out by `lay_out`
    // there), `top` renamed to `moved`: the start in `moved`/`from` ends the change as the whole
    // work would have, and leaves nothing of it behind.
    void check(const std::function<void()>& lay_out, const fs::path& from) {
        const fs::path top = dir_ / "top";
        const fs::path moved = dir_ / "moved";
        for (const Work& work : works()) {
            fs::current_path(dir_);
            fs::remove_all(top);
            fs::create_directory(top);
            fs::current_path(top);
            lay_out();
            const std::map<std::string, Bytes> before = files_below(top);
            fs::current_path(top / from);
            work.run();
            const std::map<std::string, Bytes> after = files_below(top);
            ASSERT_NE(after, before);
            for (int renames = 0; renames <= 2; ++renames) {
                SCOPED_TRACE(std::string(work.name) + " stopped after " + std::to_string(renames) +
                             " renames");
                fs::current_path(dir_);
                fs::remove_all(top);
                fs::remove_all(moved);
                fs::create_directory(top);
                fs::current_path(top);
                lay_out();
                fs::current_path(top / from);
                stop_after_renames(work.run, renames);
                fs::current_path(dir_);
                fs::rename(top, moved);
                start_quietly_in(moved / from);
                EXPECT_EQ(files_below(moved), after);
                release_locks();
            }
        }
        fs::current_path(dir_);
    }
};

TEST_F(MovedFolderTest, AChangeCutShortIsFinishedInTheFolderMovedSince) {
    check([] { write_games(some_games(3)); }, ".");
}

// The save files link into two folders beside the working folder, which move with it.
TEST_F(MovedFolderTest, AChangeOfLinkedFilesIsFinishedInTheFoldersMovedSince) {
    if (!links_work()) GTEST_SKIP() << "no symbolic links here";
    check(
        [] {
            for (const char* folder : {"saves", "summaries", "cubes"}) fs::create_directory(folder);
            fs::create_symlink("../summaries/s.dat", "saves/" + kSummaryFile);
            fs::create_symlink("../cubes/c.dat", "saves/" + kCubeFile);
            fs::current_path("saves");
            write_games(some_games(3));
            fs::current_path("..");
        },
        "saves");
}

// A mark beside the pair's summary file whose other file is nowhere: no pair can finish it. It
// is kept under a name of its own and named in the line, the files left as they are; the next
// start says nothing.
TEST_F(MovedFolderTest, AMarkNoPairCanFinishIsKeptAsideAndNamed) {
    write_games(some_games(3));
    const Files games = files_on_disk();
    std::string summary;
    ASSERT_FALSE(full_path(kSummaryFile, summary));
    const std::string text = "TAVIQ2.NEW TAVIQ2.DAT - 1536:00000000 /nowhere/TAVIQ2.DAT\n" +
                             std::string("TAVIQ1.NEW TAVIQ1.DAT - 58:00000000 ") + summary + "\n";
    write_file(kCommitMark, Bytes(text.begin(), text.end()));
    write_file(kSummaryStage, Bytes(58, 'n'));
    const std::string line = "The saved games are damaged and left as they are.  Kept: TAVIQ.CMT.1";
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "the start that finds the mark" : "the next start");
        bool told = false;
        at_pause([&] {
            told = told || shows_text(12, 1 + static_cast<int>(80 - line.size()) / 2, line, 7);
        });
        EXPECT_TRUE(own_saved_games());
        EXPECT_EQ(told, start == 0);
        EXPECT_EQ(files_on_disk(), games);
        EXPECT_EQ(file_bytes("TAVIQ.CMT.1"), Bytes(text.begin(), text.end()));
        EXPECT_FALSE(fs::exists(kCommitMark));
        EXPECT_FALSE(fs::exists(kSummaryStage));
        backend.set_wait_hook(nullptr);
    }
}

// Folder q's summary file links to p's, its cube file is its own: q's save cut short leaves its
// mark in p, beside the summary file, naming p's summary stage. p's start leaves mark and stage
// to q, whose start then finishes the save.
TEST_F(MovedFolderTest, AStageAnotherPairsMarkNamesIsLeftToThatPair) {
    if (!links_work()) GTEST_SKIP() << "no symbolic links here";
    fs::create_directories("p");
    fs::create_directories("q");
    fs::current_path("p");
    write_games(some_games(2));
    fs::current_path("../q");
    fs::create_symlink("../p/" + kSummaryFile, kSummaryFile);
    write_file("c.dat", layout(some_games(2)).cube);
    fs::create_symlink("c.dat", kCubeFile);
    const Files before = files_on_disk();
    const Work save = works().back();
    save.run();
    const Files after = files_on_disk();
    write_file("../p/" + kSummaryFile, before.summary);
    write_file("c.dat", before.cube);
    stop_after_renames(save.run, 0);
    ASSERT_TRUE(fs::exists(dir_ / "p" / kCommitMark));
    start_quietly_in(dir_ / "p");
    EXPECT_TRUE(fs::exists(dir_ / "p" / kCommitMark));
    EXPECT_TRUE(fs::exists(dir_ / "p" / kSummaryStage));
    start_quietly_in(dir_ / "q");
    EXPECT_EQ(files_on_disk(), after);
    EXPECT_FALSE(fs::exists(dir_ / "p" / kCommitMark));
}

}  // namespace
}  // namespace riddle
