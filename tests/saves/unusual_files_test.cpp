// SPDX-License-Identifier: GPL-2.0-or-later
// Not on Windows: FIFOs, sockets and sparse files are POSIX ones.
// Save files that are no regular files, and save files far larger than the games they hold:
// the first get the failure report at once, the second cost what they store, not their size.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/failure.h"
#include "saves/clean_up.h"
#include "saves/continue_game.h"
#include "saves/save_game.h"
#include "saves/saved_list.h"
#include "saves_fixture.h"

namespace riddle {
namespace {

// Keeps opening and closing the other end of a FIFO once `patience` has passed, until it goes
// out of scope: a routine stuck opening the FIFO gets through, so that a test fails instead of
// hanging.
class FifoUnblocker {
  public:
    explicit FifoUnblocker(std::string path) : path_(std::move(path)), thread_([this] { run(); }) {}
    ~FifoUnblocker() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    FifoUnblocker(const FifoUnblocker&) = delete;
    FifoUnblocker& operator=(const FifoUnblocker&) = delete;

    bool had_to_unblock() const {
        std::lock_guard lock(mutex_);
        return fired_;
    }

  private:
    static constexpr std::chrono::seconds patience{10};

    void run() {
        std::unique_lock lock(mutex_);
        if (wake_.wait_for(lock, patience, [this] { return done_; })) return;
        fired_ = true;
        while (!wake_.wait_for(lock, std::chrono::milliseconds(50), [this] { return done_; })) {
            // Read and write at once: never blocks, and lets an opener of either kind through.
            const int fd = ::open(path_.c_str(), O_RDWR | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
    }

    std::string path_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    bool fired_ = false;
    std::thread thread_;
};

// Bytes this process has read ("rchar:") or written ("wchar:") so far.
std::uint64_t io_bytes(const std::string& counter) {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == counter) return value;
    ADD_FAILURE() << "no " << counter << " in /proc/self/io";
    return 0;
}

// The first `length` bytes of a file.
Bytes head(const std::string& name, std::size_t length) {
    Bytes bytes(length);
    std::ifstream(name, std::ios::binary)
        .read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(length));
    return bytes;
}

constexpr std::uint64_t kHuge = std::uint64_t{1} << 30;

enum class Kind { Fifo, Device, Socket, Directory };

// Puts something that is not a regular file in place of `name`.
void replace_by(const std::string& name, Kind kind) {
    std::filesystem::remove(name);
    switch (kind) {
        case Kind::Fifo:
            ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
            break;
        case Kind::Device:
            std::filesystem::create_symlink("/dev/zero", name);
            break;
        case Kind::Socket: {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            ASSERT_GE(fd, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            name.copy(address.sun_path, sizeof address.sun_path - 1);
            ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
            ::close(fd);
            break;
        }
        case Kind::Directory:
            std::filesystem::create_directory(name);
            break;
    }
}

using UnusualFilesTest = SavesTest;

TEST_F(UnusualFilesTest, FifoDeviceSocketOrDirectoryGetsThePathFileAccessErrorAtOnce) {
    struct Routine {
        const char* name;
        std::string file;  // the file put in the way
        std::function<void()> run;
    };
    const auto deleting = [] {
        const FileResult result = delete_saved_game(1);
        report_if_failed(result, "DEETASEIRI");
    };
    const auto saving = [] {
        float RCNO = 1, CAT = 3;
        fill_faces(3, 0);
        KAKIDASI1(RCNO, C, CAT, STOCKRECORD);
    };
    const Routine routines[] = {
        {"full check", kSummaryFile,
         [] {
             std::int16_t MDRI = 0;
             YOMIKOMI3(MDRI);
         }},
        {"list", kSummaryFile,
         [] {
             std::vector<STOCKITEM> listed;
             read_saved_list("YOMIKOMI1", listed);
         }},
        {"save", kSummaryFile, saving},
        {"save", kCubeFile, saving},
        {"clean-up", kSummaryFile, deleting},
        {"clean-up", kCubeFile, deleting},
        {"loading", kCubeFile,
         [] {
             float L = 1, CAT = 3;
             YOMIKOMI2(L, CAT);
         }},
        {"whole-game check", kCubeFile, [] { saved_game_intact(1); }},
    };
    const std::pair<Kind, const char*> kinds[] = {{Kind::Fifo, "FIFO"},
                                                  {Kind::Device, "device"},
                                                  {Kind::Socket, "socket"},
                                                  {Kind::Directory, "directory"}};
    for (const auto& [kind, kind_name] : kinds) {
        for (const Routine& routine : routines) {
            SCOPED_TRACE(std::string(routine.name) + ", " + routine.file + " a " + kind_name);
            std::filesystem::remove_all(kSummaryFile);
            std::filesystem::remove_all(kCubeFile);
            write_games(some_games(2));
            STOCKRECORD = some_games(1)[0].summary;
            replace_by(routine.file, kind);
            backend.clear_log();
            backend.queue_answer(true);
            {
                const FifoUnblocker unblocker(routine.file);
                routine.run();
                EXPECT_FALSE(unblocker.had_to_unblock()) << "the routine blocked";
            }
            ASSERT_EQ(backend.log_lines().size(), 1u);
            EXPECT_EQ(backend.log_lines()[0].rfind("box Unhandled Error #75 ", 0), 0u)
                << backend.log_lines()[0];
            const std::string other = routine.file == kSummaryFile ? kCubeFile : kSummaryFile;
            EXPECT_FALSE(std::filesystem::is_regular_file(routine.file));
            EXPECT_EQ(file_bytes(other).size(),
                      2 * (other == kSummaryFile ? kSummaryLength : kCubeBytes));
        }
    }
}

// A summary file of 1 GiB, its first three records games and the rest a hole: the list shows
// its first 11 records, and reading it costs what those records take, not the file's size.
TEST_F(UnusualFilesTest, HugeSummaryFileIsListedFromTheRecordsShown) {
    const std::vector<Game> games = some_games(3);
    write_games(games);
    std::filesystem::resize_file(kSummaryFile, kHuge);

    const std::uint64_t before = io_bytes("rchar:");
    std::vector<STOCKITEM> listed;
    const int count = read_saved_list("YOMIKOMI1", listed);
    const std::uint64_t read = io_bytes("rchar:") - before;

    EXPECT_EQ(count, static_cast<int>(kHuge / kSummaryLength));
    ASSERT_EQ(listed.size(), static_cast<std::size_t>(kListedGames));
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(summary_bytes(listed[k]), summary_bytes(games[k].summary)) << "game " << k + 1;
    EXPECT_EQ(summary_bytes(listed.back()), Bytes(kSummaryLength, 0));
    EXPECT_EQ(summary_bytes(STOCKRECORD), Bytes(kSummaryLength, 0));
    // The records listed, and this test's own reading of /proc/self/io.
    EXPECT_LE(read, 4096u);
    EXPECT_EQ(std::filesystem::file_size(kSummaryFile), kHuge);
}

// Saving over game 2 of a 1 GiB summary file and a 1 GiB cube file, both holes behind their
// three games: the save reads and writes what the files store, not their size, and every other
// byte stays as it was.
TEST_F(UnusualFilesTest, SaveInHugeFilesCostsTheBytesStoredNotTheFilesSize) {
    std::vector<Game> games = some_games(3);
    write_games(games);
    std::filesystem::resize_file(kSummaryFile, kHuge);
    std::filesystem::resize_file(kCubeFile, kHuge);
    games[1] = make_game(2, 4, 3, "Player 2", 9);  // also fills C
    STOCKRECORD = games[1].summary;

    const std::uint64_t read_before = io_bytes("rchar:");
    const std::uint64_t written_before = io_bytes("wchar:");
    float RCNO = 2, CAT = 4;
    KAKIDASI1(RCNO, C, CAT, STOCKRECORD);
    const std::uint64_t read = io_bytes("rchar:") - read_before;
    const std::uint64_t written = io_bytes("wchar:") - written_before;

    EXPECT_TRUE(backend.log_lines().empty());
    const Files expected = layout(games);
    EXPECT_EQ(head(kSummaryFile, expected.summary.size() + 58),
              overlay(expected.summary, expected.summary.size(), Bytes(58, 0)));
    EXPECT_EQ(head(kCubeFile, expected.cube.size() + 512),
              overlay(expected.cube, expected.cube.size(), Bytes(512, 0)));
    for (const std::string& name : {kSummaryFile, kCubeFile}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(std::filesystem::file_size(name), kHuge);
        struct stat info {};
        ASSERT_EQ(::stat(name.c_str(), &info), 0);
        EXPECT_LE(info.st_blocks * 512, 1 << 20) << "the holes were filled";
    }
    EXPECT_LE(read, 1u << 20);
    EXPECT_LE(written, 1u << 20);
}

// Deleting game 2 of a 1 GiB summary file (a hole behind its three games), beside a cube file
// of those games or of 1 GiB: the first 12 games are rewritten, everything behind them moves up
// one game as it is, and the work costs the bytes the files store, not their size.
TEST_F(UnusualFilesTest, DeletingFromHugeFilesCostsTheBytesStoredNotTheFilesSize) {
    const std::uint64_t count = kHuge / kSummaryLength;
    for (const bool huge_cube : {false, true}) {
        SCOPED_TRACE(huge_cube ? "cube file of 1 GiB" : "cube file of three games");
        std::vector<Game> games = some_games(3);
        write_games(games);
        std::filesystem::resize_file(kSummaryFile, kHuge);
        if (huge_cube) std::filesystem::resize_file(kCubeFile, kHuge);

        const std::uint64_t read_before = io_bytes("rchar:");
        const std::uint64_t written_before = io_bytes("wchar:");
        ASSERT_FALSE(delete_saved_game(2));
        const std::uint64_t read = io_bytes("rchar:") - read_before;
        const std::uint64_t written = io_bytes("wchar:") - written_before;

        games.erase(games.begin() + 1);
        games[1].summary.RECNO = 2;
        const Files expected = layout(games);
        EXPECT_EQ(std::filesystem::file_size(kSummaryFile), (count - 1) * kSummaryLength);
        // The empty records rewritten are renumbered too.
        Bytes third(kSummaryLength, 0);
        third[0] = 3;
        EXPECT_EQ(head(kSummaryFile, expected.summary.size() + 58),
                  overlay(expected.summary, expected.summary.size(), third));
        // Games 3 to 12 of the cube file are rewritten as the zeros they read as.
        EXPECT_EQ(std::filesystem::file_size(kCubeFile),
                  huge_cube ? kHuge - kCubeBytes : 11 * kCubeBytes);
        EXPECT_EQ(head(kCubeFile, 11 * kCubeBytes),
                  overlay(expected.cube, expected.cube.size(), Bytes(9 * kCubeBytes, 0)));
        for (const std::string& name : {kSummaryFile, kCubeFile}) {
            struct stat info {};
            ASSERT_EQ(::stat(name.c_str(), &info), 0);
            EXPECT_LE(info.st_blocks * 512, 1 << 20) << name << ": the holes were filled";
        }
        EXPECT_LE(read, 1u << 20);
        EXPECT_LE(written, 1u << 20);
    }
}

}  // namespace
}  // namespace riddle
