// SPDX-License-Identifier: GPL-2.0-or-later
// Not on Windows: symbolic links, owners and flock are POSIX ones.
// Save files reached through symbolic links, their permissions, and the lock that makes one
// program at a time the writer of a directory's saved games.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>

#include "saves/clean_up.h"
#include "saves/save_game.h"
#include "saves_fixture.h"

namespace riddle {
namespace {

namespace fs = std::filesystem;

const char* const kInUse = "The saved games are in use by another copy of the game.";

// Another program's lock on `lock_file`, through a descriptor of its own; -1 when it could not
// be taken.
int lock_elsewhere(const std::string& lock_file, int flags = O_RDWR | O_CREAT) {
    const int fd = ::open(lock_file.c_str(), flags | O_CLOEXEC, 0666);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

class LinksAndOwnersTest : public SavesTest {
  protected:
    // A cut-short change waiting for its owner: games, an unfinished mark, and a stage beside
    // the summary file's target.
    void leave_unfinished_change(const std::string& stage) {
        write_games(some_games(2));
        write_file(kCommitMark, Bytes{'x'});
        write_file(stage, Bytes(58, 'n'));
    }

    // The files of the directory and of `others`, names and contents; the lock files, which
    // taking a lock creates, aside.
    static std::map<std::string, Bytes> tree(const std::vector<std::string>& others = {}) {
        std::map<std::string, Bytes> files;
        std::vector<std::string> places = others;
        places.push_back(".");
        for (const std::string& place : places)
            for (const auto& entry : fs::directory_iterator(place))
                if (entry.is_regular_file() && !entry.is_symlink() &&
                    entry.path().filename() != kLockFile)
                    files[entry.path().string()] = file_bytes(entry.path().string());
        return files;
    }

    // The program is refused with `line` centred on row 12, and ends before changing anything.
    void expect_refused(const std::string& line, const std::vector<std::string>& others = {}) {
        const auto before = tree(others);
        bool shown = false;
        at_pause(
            [&] { shown = shows_text(12, 1 + static_cast<int>(80 - line.size()) / 2, line, 7); });
        EXPECT_FALSE(own_saved_games());
        EXPECT_TRUE(shown) << line;
        EXPECT_EQ(tree(others), before);
        EXPECT_TRUE(backend.log_lines().empty());
        backend.set_wait_hook(nullptr);
    }
};

// Each save file a link: into a folder below (relative), and to a file that does not exist yet
// (absolute). The save writes through the links to their targets, staged beside the targets,
// and the links stay links.
TEST_F(LinksAndOwnersTest, SaveWritesThroughSymbolicLinksToTheirTargets) {
    std::vector<Game> games = some_games(2);
    fs::create_directories("kept/deeper");
    fs::create_directory("elsewhere");
    const Files files = layout(games);
    write_file("kept/deeper/summary", files.summary);
    fs::create_symlink("deeper/summary", "kept/link");  // a link to a link
    fs::create_symlink("kept/link", kSummaryFile);
    const fs::path cube = fs::current_path() / "elsewhere/cube";
    fs::create_symlink(cube, kCubeFile);  // dangling: the cube file is made at its target

    games.push_back(make_game(3, 4, 2, "Linked", 3));
    save_new(games.back());
    Files expected = layout(games);
    // The dangling cube file was missing: games 1 and 2 read as zeros there.
    std::fill_n(expected.cube.begin(), 2 * kCubeBytes, 0);

    EXPECT_TRUE(backend.log_lines().empty());
    EXPECT_TRUE(fs::is_symlink(kSummaryFile));
    EXPECT_TRUE(fs::is_symlink(kCubeFile));
    EXPECT_TRUE(fs::is_symlink("kept/link"));
    EXPECT_EQ(file_bytes("kept/deeper/summary"), expected.summary);
    EXPECT_EQ(file_bytes(cube), expected.cube);
    std::vector<fs::path> here;
    for (const auto& entry : fs::directory_iterator(".")) here.push_back(entry.path().filename());
    std::sort(here.begin(), here.end());
    EXPECT_EQ(here, (std::vector<fs::path>{kSummaryFile, kCubeFile, "elsewhere", "kept"}));
    EXPECT_EQ(fs::directory_iterator("elsewhere")->path().filename(), "cube");
}

// A save and a clean-up keep the files' permissions; a file made read-only is refused with the
// failure box and left as it is, the other file too.
TEST_F(LinksAndOwnersTest, PermissionsAreKeptAndReadOnlyFilesRefused) {
    const auto mode = [](const std::string& name) {
        return fs::status(name).permissions() & fs::perms::mask;
    };
    const fs::perms owner = fs::perms::owner_read | fs::perms::owner_write;
    write_games(some_games(3));
    fs::permissions(kSummaryFile, owner);
    fs::permissions(kCubeFile, owner | fs::perms::group_read);
    save_new(make_game(0, 3, 1, "Kept", 1));
    ASSERT_FALSE(delete_saved_game(1));
    EXPECT_TRUE(backend.log_lines().empty());
    EXPECT_EQ(file_bytes(kSummaryFile).size(), 3 * kSummaryLength);
    EXPECT_EQ(mode(kSummaryFile), owner);
    EXPECT_EQ(mode(kCubeFile), owner | fs::perms::group_read);

    const fs::perms read_only = fs::perms::owner_read | fs::perms::group_read;
    for (const std::string& name : {kSummaryFile, kCubeFile}) {
        SCOPED_TRACE(name);
        write_games(some_games(3));
        fs::permissions(name, read_only);
        const Files before = files_on_disk();
        backend.clear_log();
        backend.queue_answer(true);
        backend.queue_answer(true);
        save_new(make_game(0, 3, 1, "Refused", 1));
        report_if_failed(delete_saved_game(1), "DEETASEIRI");
        EXPECT_EQ(boxes(), 2);
        EXPECT_EQ(count_log("box Unhandled Error #75 - twisting-riddle | Error in KAKIDASI1 "
                            "(replacing the read-only file " +
                            name + "): Path/File access error  Continue? -> yes"),
                  1)
            << backend.log_lines().front();
        EXPECT_EQ(files_on_disk(), before);
        EXPECT_EQ(mode(name), read_only);
        fs::permissions(name, owner);
    }
}

// Another program holding the lock: the game says so and is told to leave the saved games
// alone, before it has created or settled anything; once that program is gone (the system
// drops its lock as the descriptor closes), the lock is taken and a cut-short commit finished.
TEST_F(LinksAndOwnersTest, SavedGamesInUseElsewhereAreLeftAlone) {
    const int other = ::open(kLockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    expect_left_alone_as_in_use();

    ::close(other);
    expect_owned_once_free();
    // This program holds it now: another open of the lock file cannot take it.
    const int again = ::open(kLockFile.c_str(), O_RDWR | O_CLOEXEC);
    EXPECT_NE(::flock(again, LOCK_EX | LOCK_NB), 0);
    ::close(again);
}

// The save files linked into a shared directory, as a second directory links them too: the lock
// is taken where the files live, so that a copy started in the other directory, which holds
// it, keeps this one off, stages there and all; once it is gone, this copy owns them.
TEST_F(LinksAndOwnersTest, TheLockIsTakenWhereLinkedFilesLive) {
    fs::create_directory("shared");
    fs::create_symlink("shared/TAVIQ1.DAT", kSummaryFile);
    fs::create_symlink(fs::current_path() / "shared/TAVIQ2.DAT", kCubeFile);
    leave_unfinished_change("shared/" + kSummaryStage);
    const int other = lock_elsewhere("shared/" + kLockFile);
    ASSERT_GE(other, 0);
    write_file("shared/" + kCubeStage, {});
    expect_refused(kInUse, {"shared"});

    ::close(other);
    EXPECT_TRUE(own_saved_games());
    EXPECT_FALSE(fs::exists(kCommitMark));
    EXPECT_FALSE(fs::exists("shared/" + kSummaryStage));
    for (const std::string& lock_file : {kLockFile, "shared/" + kLockFile}) {
        const int again = lock_elsewhere(lock_file);
        EXPECT_LT(again, 0) << lock_file << " is not held";
        if (again >= 0) ::close(again);
    }
}

// A lock file that only reads, held by another copy: this copy is told the games are in use.
// Once free, it is locked through a read-only open (here the open for writing is refused as a
// user who does not own the file meets it).
TEST_F(LinksAndOwnersTest, AReadOnlyLockFileLocksToo) {
    leave_unfinished_change(kSummaryStage);
    write_file(kLockFile, {});
    fs::permissions(kLockFile, fs::perms::owner_read | fs::perms::group_read);
    const int other = lock_elsewhere(kLockFile, O_RDONLY);
    ASSERT_GE(other, 0);
    expect_refused(kInUse);

    ::close(other);
    set_fault_hook([opens = 0](FileStep step, const std::string& name) mutable {
        return step == FileStep::Open && name == kLockFile && opens++ == 0 ? EACCES : 0;
    });
    EXPECT_TRUE(own_saved_games());
    EXPECT_FALSE(fs::exists(kCommitMark));
    EXPECT_LT(lock_elsewhere(kLockFile, O_RDONLY), 0);
}

// A lock that cannot be had at all, here or where a linked file lives: one line names the file
// and the reason, and nothing is touched.
TEST_F(LinksAndOwnersTest, ALockThatCannotBeHadIsSaidInOneLine) {
    const std::string shared_lock = "shared/" + kLockFile;
    const struct {
        std::function<void()> block;
        std::string line;
    } cases[] = {
        {[] { fs::create_directory(kLockFile); },
         "The saved games cannot be locked (TAVIQ.LCK: not a regular file)."},
        {[] { ASSERT_EQ(::mkfifo(kLockFile.c_str(), 0600), 0); },
         "The saved games cannot be locked (TAVIQ.LCK: not a regular file)."},
        {[] {
             set_fault_hook([](FileStep step, const std::string& name) {
                 return step == FileStep::Lock && name == kLockFile ? ENOLCK : 0;
             });
         },
         "The saved games cannot be locked (TAVIQ.LCK: No locks available)."},
        {[&] {
             set_fault_hook([&](FileStep step, const std::string& name) {
                 return step == FileStep::Lock && name == shared_lock ? ENOLCK : 0;
             });
         },
         "The saved games cannot be locked (shared/TAVIQ.LCK: No locks available)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        fs::remove_all("shared");
        fs::remove_all(kLockFile);
        fs::remove(kSummaryFile);
        fs::create_directory("shared");
        fs::create_symlink("shared/TAVIQ1.DAT", kSummaryFile);
        leave_unfinished_change("shared/" + kSummaryStage);
        c.block();
        expect_refused(c.line, {"shared"});
        set_fault_hook(nullptr);
    }
}

}  // namespace
}  // namespace riddle
