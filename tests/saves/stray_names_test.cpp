// SPDX-License-Identifier: GPL-2.0-or-later
// Names the game gives its own files (stages, second names, the mark) found taken by a symbolic
// link: the link is a stray, removed, and never followed; and a folder on a read-only file
// system, where removing a name that is not there fails too.
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/failure.h"
#include "saves/clean_up.h"
#include "saves/save_game.h"
#include "saves_fixture.h"

namespace riddle {
namespace {

namespace fs = std::filesystem;

const char* const kStrayNames[] = {"TAVIQ1.NEW", "TAVIQ2.NEW", "TAVIQ1.OLD", "TAVIQ2.OLD",
                                   "TAVIQ.CMT",  "PLUVEK.TMP", "QARNET.TMP"};

class StrayNamesTest : public SavesTest {
  protected:
    // The locks taken by the starts go, so that the directory can be removed (on Windows an
    // open file keeps it).
    void TearDown() override {
        bool in_use = false;
        EXPECT_FALSE(lock_directories({}, in_use));
        SavesTest::TearDown();
    }

    // Two games, then a third saved and the first deleted: the files that leaves.
    static Files save_and_clean_up() {
        save_new(make_game(0, 4, 2, "New", 0));
        EXPECT_FALSE(delete_saved_game(1));
        return files_on_disk();
    }
};

// A link under each name, dangling or to a file elsewhere, planted before the start or after
// it: the save and the clean-up land as without it, with no box; the link is gone and what it
// pointed at is as it was (or still missing).
TEST_F(StrayNamesTest, ALinkUnderAnOwnNameIsRemovedNeverFollowed) {
    write_games(some_games(2));
    const Files start = files_on_disk();
    ASSERT_TRUE(own_saved_games());
    const Files expected = save_and_clean_up();
    fs::create_directory("elsewhere");
    const Bytes kept = {'k', 'e', 'p', 't'};
    for (const char* name : kStrayNames)
        for (const bool dangling : {true, false})
            for (const bool before_start : {true, false}) {
                SCOPED_TRACE(std::string(name) + (dangling ? ", dangling" : ", to a file") +
                             (before_start ? ", before the start" : ", after the start"));
                write_file(kSummaryFile, start.summary);
                write_file(kCubeFile, start.cube);
                fs::remove("elsewhere/target");
                if (!dangling) write_file("elsewhere/target", kept);
                std::error_code failed;
                fs::create_symlink("elsewhere/target", name, failed);
                if (failed) GTEST_SKIP() << "no symbolic links here";
                if (before_start) {
                    ASSERT_TRUE(own_saved_games());
                }
                EXPECT_EQ(save_and_clean_up(), expected);
                EXPECT_FALSE(fs::exists(fs::symlink_status(name)));
                EXPECT_EQ(fs::exists("elsewhere/target"), !dangling);
                if (!dangling) {
                    EXPECT_EQ(file_bytes("elsewhere/target"), kept);
                }
                EXPECT_EQ(boxes(), 0);
            }
}

// A link planted under the lock file's name, dangling or to a file elsewhere: the start takes
// its lock in a file of its own, the link gone and what it pointed at as it was (or missing).
TEST_F(StrayNamesTest, ALinkUnderTheLockFileIsRemovedNeverFollowed) {
    write_games(some_games(2));
    fs::create_directory("elsewhere");
    const Bytes kept = {'k', 'e', 'p', 't'};
    for (const bool dangling : {true, false}) {
        SCOPED_TRACE(dangling ? "dangling" : "to a file");
        bool in_use = false;
        ASSERT_FALSE(lock_directories({}, in_use));
        fs::remove(kLockFile);
        fs::remove("elsewhere/target");
        if (!dangling) write_file("elsewhere/target", kept);
        std::error_code failed;
        fs::create_symlink("elsewhere/target", kLockFile, failed);
        if (failed) GTEST_SKIP() << "no symbolic links here";
        ASSERT_TRUE(own_saved_games());
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(kLockFile)));
        EXPECT_EQ(fs::exists("elsewhere/target"), !dangling);
        if (!dangling) {
            EXPECT_EQ(file_bytes("elsewhere/target"), kept);
        }
        EXPECT_EQ(boxes(), 0);
    }
}

// Removing fails with EROFS (or EACCES) on a read-only file system even where the name is not
// there: a start there finds nothing to remove and shows no box, whatever the error.
TEST_F(StrayNamesTest, AReadOnlyFolderStartsWithoutABox) {
    write_games(some_games(2));
    const Files games = files_on_disk();
    for (const int refused : {EROFS, EACCES}) {
        SCOPED_TRACE(refused);
        set_fault_hook([refused](FileStep step, const std::string&) {
            return step == FileStep::Remove ? refused : 0;
        });
        EXPECT_TRUE(own_saved_games());
        EXPECT_EQ(boxes(), 0);
        EXPECT_EQ(files_on_disk(), games);
    }
    // A name that is there and cannot be removed is still a failure.
    write_file(kSummaryStage, Bytes{'x'});
    EXPECT_TRUE(remove_if_present(kSummaryStage));
}

// A read-only file system that holds no lock file: none is needed, as no copy can write there.
TEST_F(StrayNamesTest, AReadOnlyFolderWithoutALockFileNeedsNone) {
    write_games(some_games(2));
    set_fault_hook([](FileStep step, const std::string& name) {
        return step == FileStep::Remove || (step == FileStep::Open && name.ends_with(kLockFile))
                   ? EROFS
                   : 0;
    });
    bool told = false;
    at_pause([&] { told = true; });
    EXPECT_TRUE(own_saved_games());
    EXPECT_FALSE(told);
    EXPECT_EQ(boxes(), 0);
    EXPECT_FALSE(fs::exists(kLockFile));
}

// The writes a read-only file system refuses are told once in a run, saying why; the others
// still each get their box.
TEST_F(StrayNamesTest, AReadOnlyFileSystemIsToldOnce) {
    const FileError refused{kPathFileAccessError, "opening TAVIQ.REC", EROFS};
    backend.queue_answer(true);
    EXPECT_TRUE(report_if_failed(refused, "recording the game"));
    // Told at most once whatever came before in this run, and never again.
    const int told = boxes();
    EXPECT_LE(told, 1);
    EXPECT_TRUE(report_if_failed(refused, "KAKIDASI1"));
    EXPECT_EQ(boxes(), told);
    for (const std::string& line : backend.log_lines())
        EXPECT_NE(line.find("(opening TAVIQ.REC: read-only file system, the saved games cannot be "
                            "written here): Path/File access error"),
                  std::string::npos)
            << line;
    backend.queue_answer(true);
    EXPECT_TRUE(report_if_failed(FileError{kDiskFull, "writing TAVIQ1.NEW", ENOSPC}, "KAKIDASI1"));
    EXPECT_EQ(boxes(), told + 1);
}

}  // namespace
}  // namespace riddle
