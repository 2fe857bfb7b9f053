// SPDX-License-Identifier: GPL-2.0-or-later
// Only on Windows: the Windows file layer is built only there.
// The Windows file layer's own cases: the lock that makes one program at a time the writer of
// a directory's saved games (LockFileEx on the lock file), and the files' attributes.
#include <windows.h>

#include <filesystem>
#include <thread>

#include "saves_fixture.h"
#include "store/files/file_access.h"

namespace riddle {
namespace {

namespace fs = std::filesystem;

using Win32FilesTest = SavesTest;

// A handle of the lock file's own, as another program opens it.
HANDLE open_lock_file() {
    return CreateFileW(fs::path(kLockFile).c_str(), GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool lock_whole(HANDLE file) {
    OVERLAPPED whole{};
    return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                      MAXDWORD, &whole) != 0;
}

// Another program holding the lock: the game says so and leaves the saved games alone; once
// that program's handle is closed, the lock is taken, a cut-short commit finished, and nobody
// else can take it until this program locks another directory.
TEST_F(Win32FilesTest, SavedGamesInUseElsewhereAreLeftAlone) {
    const HANDLE other = open_lock_file();
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(lock_whole(other));
    expect_left_alone_as_in_use();

    CloseHandle(other);
    expect_owned_once_free();
    const HANDLE again = open_lock_file();
    EXPECT_FALSE(lock_whole(again));

    // Locking another file gives this one up (and frees the test's folder for its removal);
    // that file goes when the program ends and its handle closes.
    const fs::path elsewhere = fs::temp_directory_path() / fresh_directory().filename();
    fs::remove(elsewhere);
    bool in_use = true;
    EXPECT_FALSE(lock_directories({elsewhere.string()}, in_use));
    EXPECT_FALSE(in_use);
    EXPECT_TRUE(lock_whole(again));
    CloseHandle(again);
    std::error_code kept;
    fs::remove(elsewhere, kept);
}

// A save keeps the hidden attribute of the files it replaces; a file made read-only is refused
// with the failure box and left as it is, the other file too.
TEST_F(Win32FilesTest, AttributesAreKeptAndReadOnlyFilesRefused) {
    const auto attributes = [](const std::string& name) {
        return GetFileAttributesW(fs::path(name).c_str());
    };
    write_games(some_games(3));
    ASSERT_TRUE(SetFileAttributesW(fs::path(kSummaryFile).c_str(), FILE_ATTRIBUTE_HIDDEN));
    save_new(make_game(0, 3, 1, "Kept", 1));
    EXPECT_TRUE(backend.log_lines().empty());
    EXPECT_EQ(file_bytes(kSummaryFile).size(), 4 * kSummaryLength);
    EXPECT_NE(attributes(kSummaryFile) & FILE_ATTRIBUTE_HIDDEN, 0u);
    EXPECT_EQ(attributes(kCubeFile) & FILE_ATTRIBUTE_HIDDEN, 0u);

    for (const std::string& name : {kSummaryFile, kCubeFile}) {
        SCOPED_TRACE(name);
        SetFileAttributesW(fs::path(name).c_str(), FILE_ATTRIBUTE_NORMAL);
        write_games(some_games(3));
        ASSERT_TRUE(SetFileAttributesW(fs::path(name).c_str(), FILE_ATTRIBUTE_READONLY));
        const DWORD read_only = attributes(name);
        const Files before = files_on_disk();
        backend.clear_log();
        backend.queue_answer(true);
        save_new(make_game(0, 3, 1, "Refused", 1));
        EXPECT_EQ(boxes(), 1);
        EXPECT_EQ(count_log("box Unhandled Error #75 - twisting-riddle | Error in KAKIDASI1 "
                            "(replacing the read-only file " +
                            name + "): Path/File access error  Continue? -> yes"),
                  1);
        EXPECT_EQ(files_on_disk(), before);
        EXPECT_EQ(attributes(name), read_only);
        SetFileAttributesW(fs::path(name).c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

// Another program (a virus scanner, the search indexer) holding TAVIQ1.DAT open without sharing
// its removal for 300 ms from the moment the save renames its first file: the save waits for it
// and ends as if nothing had happened, without the failure box.
TEST_F(Win32FilesTest, AFileHeldForAMomentDoesNotStopASave) {
    write_games(some_games(3));
    HANDLE held = INVALID_HANDLE_VALUE;
    std::thread release;
    set_fault_hook([&](FileStep step, const std::string&) {
        if (step == FileStep::Rename && held == INVALID_HANDLE_VALUE) {
            held = CreateFileW(fs::path(kSummaryFile).c_str(), GENERIC_READ,
                               FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
            release = std::thread([held] {
                Sleep(300);
                CloseHandle(held);
            });
        }
        return 0;
    });
    backend.queue_answer(true);  // should the box come, the test goes on to say so
    save_new(make_game(0, 3, 1, "Held", 1));
    set_fault_hook(nullptr);
    release.join();
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(backend.log_lines().empty()) << backend.log_lines().front();
    EXPECT_EQ(file_bytes(kSummaryFile).size(), 4 * kSummaryLength);
    EXPECT_EQ(file_bytes(kCubeFile).size(), 4 * kCubeBytes);
    for (const std::string& name : {kCubeStage, kSummaryStage, kCommitMark, kSummaryBackup})
        EXPECT_FALSE(fs::exists(name)) << name;
}

}  // namespace
}  // namespace riddle
