// SPDX-License-Identifier: GPL-2.0-or-later
// Save files reached through symbolic links, their permissions, and the lock that makes one
// program at a time the writer of a directory's saved games.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "saves/clean_up.h"
#include "saves/save_game.h"
#include "saves_fixture.h"

namespace riddle {
namespace {

namespace fs = std::filesystem;

using LinksAndOwnersTest = SavesTest;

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

}  // namespace
}  // namespace riddle
