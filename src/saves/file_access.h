// SPDX-License-Identifier: GPL-2.0-or-later
// The file operations under the record files, one implementation per system: reads that give
// zero bytes past the end of a file, sizes, and staging a file's new content beside it, flushed,
// to be renamed over it. Names are paths as the game gives them (relative to the working
// directory); failures come back as the failure report's error numbers.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace riddle {

using Bytes = std::vector<std::uint8_t>;

// A failed file operation: the failure report's error number, what was being done, and the
// system's errno value behind it (0 where there is none).
struct FileError {
    int number = 0;
    std::string where;
    int cause = 0;
};
using FileResult = std::optional<FileError>;

// The operations a fault hook is asked about, one call per system call.
enum class FileStep { Open, Read, Write, Sync, Rename, Remove, SyncDirectory, Link, Lock };

// Called before every file operation with the file's name: a non-zero errno value makes the
// operation fail with it. A hook may also throw, which stops the work right there (tests use
// it to simulate a program killed between two operations).
using FaultHook = std::function<int(FileStep step, const std::string& name)>;
void set_fault_hook(FaultHook hook);

// For the implementations: the errno value the hook injects before `step` on `name`, or 0.
int injected_fault(FileStep step, const std::string& name);

// `length` bytes from `offset` into `out`; bytes beyond the end of the file read as zero. A
// missing file reads as empty and, with `create`, is created empty.
FileResult read_range(const std::string& name, std::uint64_t offset, std::size_t length, Bytes& out,
                      bool create);

// The file's size in bytes (a missing file as with read_range).
FileResult file_size(const std::string& name, std::uint64_t& size, bool create);

// Removes the file; a file that is not there is no failure.
FileResult remove_if_present(const std::string& name);

// Bytes [from, end) of a file (as far as it reaches), copied to byte `to` on of a new file.
struct TailCopy {
    std::uint64_t from = 0;
    std::uint64_t to = 0;
    std::uint64_t end = std::numeric_limits<std::uint64_t>::max();
};

// Writes `bytes` to `stage` (created or emptied first) and, with a `tail`, what `file` holds
// there, without filling its holes (the stage ends where the copied bytes end); then flushes
// `stage`. Where `file` exists the stage takes its permissions, and a read-only `file` is
// refused with nothing written.
FileResult write_stage(const std::string& stage, const Bytes& bytes, const std::string& file,
                       std::optional<TailCopy> tail);

// Renames `from` over `to`, replacing it as one step; a missing `from` is no failure (it has
// been renamed already).
FileResult rename_if_present(const std::string& from, const std::string& to);

// Makes the renames in the directory that holds `file` durable.
FileResult sync_directory(const std::string& file);

// A file's size and CRC-32, or that it is missing.
struct FileSum {
    bool present = false;
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
    bool operator==(const FileSum&) const = default;
};

// Sums the file; a missing one is no failure (sum.present false).
FileResult file_sum(const std::string& name, FileSum& sum);

// Gives the file `existing` the second name `name` (a hard link), which must be free. Where the
// file system has no hard links, nothing is made and that is no failure.
FileResult hard_link(const std::string& existing, const std::string& name);

// The file `name` in the directory that holds `file`.
std::string beside(const std::string& file, const std::string& name);

// The file that writing `name` replaces: where `name` is a symbolic link, the file it finally
// points to (which need not exist yet), otherwise `name` itself.
FileResult link_target(const std::string& name, std::string& target);

// Locks the directories of `lock_files` (a file in each) for this program, for the rest of its
// life (the system releases the locks however the program ends), creating the files if needed.
// A file that cannot be opened for writing is locked through a read-only open. The locks are
// taken in one order fixed by the files' identities, whatever the order asked, so that two
// programs asking for the same directories cannot wait on each other; names of one file are
// locked once. The locks held are then exactly those asked for: a lock held and asked again
// stays, the others are released. `in_use`: another program holds one of them, and nothing
// has changed. A failure names the lock file in `where`, its errno value in `cause`; nothing
// has changed then either.
FileResult lock_directories(const std::vector<std::string>& lock_files, bool& in_use);

// The reason of an errno value as the game words it.
std::string cause_text(int cause);

}  // namespace riddle
