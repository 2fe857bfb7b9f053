// Save files that are no regular files, and a summary file far larger than the games it lists:
// each is answered at once, the first with the failure report, the second from the records
// that can be listed.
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

// Bytes this process has read from files so far.
std::uint64_t bytes_read() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    ADD_FAILURE() << "no rchar in /proc/self/io";
    return 0;
}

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
        CubeStore A;
        fill_faces(3, 0);
        KAKIDASI1(RCNO, A, CAT);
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
    constexpr std::uint64_t kHuge = std::uint64_t{1} << 30;
    const std::vector<Game> games = some_games(3);
    write_games(games);
    std::filesystem::resize_file(kSummaryFile, kHuge);

    const std::uint64_t before = bytes_read();
    std::vector<STOCKITEM> listed;
    const int count = read_saved_list("YOMIKOMI1", listed);
    const std::uint64_t read = bytes_read() - before;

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

}  // namespace
}  // namespace riddle
