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

// A failed file operation: the failure report's error number and what was being done.
struct FileError {
    int number = 0;
    std::string where;
};
using FileResult = std::optional<FileError>;

// The operations a fault hook is asked about, one call per system call.
enum class FileStep { Open, Read, Write, Sync, Rename, Remove, SyncDirectory };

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

// The file `name` in the directory that holds `file`.
std::string beside(const std::string& file, const std::string& name);

// The file that writing `name` replaces: where `name` is a symbolic link, the file it finally
// points to (which need not exist yet), otherwise `name` itself.
FileResult link_target(const std::string& name, std::string& target);

// Locks the directory of `lock_file` for this program, for the rest of its life (the system
// releases the lock however the program ends), creating the file if needed. One lock at a time:
// locking another file releases the one held; locking the same file again changes nothing.
// `in_use`: another program holds it, and nothing has been taken.
FileResult lock_directory(const std::string& lock_file, bool& in_use);

}  // namespace riddle
