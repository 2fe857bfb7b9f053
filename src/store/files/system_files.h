// SPDX-License-Identifier: GPL-2.0-or-later
// The thin layer over each system's file calls: posix_files.cpp (Linux and the web page),
// win32_files.cpp (Windows), and the few pieces CMake picks per system (holes, locks). Each
// routine is one system call or close to it; a failure comes back as an errno value, success
// as 0. The whole operations are written once above these (file_handle.cpp, file_reads.cpp,
// file_writes.cpp), and so is the fault hook.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace riddle::system_files {

// An open file: a descriptor or a HANDLE.
using Handle = std::intptr_t;
inline constexpr Handle kNoHandle = -1;

enum class OpenMode {
    Read,        // an existing file, for reading
    ReadCreate,  // for reading, created empty where missing
    Write,       // for writing, created or emptied first
    Update,      // for reading and writing, created where missing, its bytes kept
};

// Whether opening a name goes on through a symbolic link (or, on Windows, any reparse point)
// found under it. The files the game names itself are opened with `Refuse`: a link planted under
// such a name is never followed to what it points at.
enum class Links {
    Follow,
    Refuse,  // a link of the name is refused with ELOOP, created over or not
};

// Opens `name`; only a regular file (or a missing one, where `mode` creates it) is opened: a
// directory, FIFO, device or socket of that name is refused with EINVAL.
int open(const std::string& name, OpenMode mode, Links links, Handle& handle);

// 0 or the errno value of closing the file.
int close(Handle handle);

// One read of up to `length` bytes at `offset` into `data`; `got` 0 at the end of the file.
int read_at(Handle handle, std::uint64_t offset, std::uint8_t* data, std::size_t length,
            std::size_t& got);

// One write of up to `length` bytes at `offset`; `put` is how many were written. The rest of
// the file is left as it is (nothing is truncated).
int write_at(Handle handle, std::uint64_t offset, const std::uint8_t* data, std::size_t length,
             std::size_t& put);

int file_length(Handle handle, std::uint64_t& length);

// Makes the file end at `length`.
int set_length(Handle handle, std::uint64_t length);

// Flushes the file's data and its metadata to the disk (fsync, FlushFileBuffers).
int sync(Handle handle);

// Flushes the file's data and as much metadata as reading it back needs (fdatasync,
// FlushFileBuffers). A flush the file system does not support is no failure, here and in sync.
int sync_data(Handle handle);

// The next stretch [data, hole) at or after `at` that holds data, of a file of `size` bytes:
// ENXIO when only a hole is left. Where the system cannot find holes, [at, size).
int next_data(Handle handle, std::uint64_t at, std::uint64_t size, std::uint64_t& data,
              std::uint64_t& hole);

// Renames `from` over `to` as one step (ENOENT: `from` is missing).
int rename(const std::string& from, const std::string& to);

// Removes the file (ENOENT: it is not there). A symbolic link is removed itself.
int remove(const std::string& name);

// What the directory holds under `name`, a link not followed (on Windows any reparse point
// counts as a link).
enum class Entry { Missing, Link, Other };
int entry_of(const std::string& name, Entry& entry);

// Gives the file `existing` the second name `name`. Where the file system has no hard links
// (or no more for this file, or none across the two names' places), nothing is made and that
// is no failure.
int link(const std::string& existing, const std::string& name);

// The names `directory` holds ("." and ".." left out), in no particular order.
int list_directory(const std::string& directory, std::vector<std::string>& names);

// Makes the entries of `directory` durable (where the system can: Windows writes renames
// through instead).
int sync_directory(const std::string& directory);

// The file that writing `name` replaces: where `name` is a symbolic link, the file it finally
// points to (which need not exist yet), otherwise `name` itself.
int resolve_links(const std::string& name, std::string& target);

// The full form of the path `name`, the same from any working directory: the real path of its
// directory (links followed) and its own name.
int full_path(const std::string& name, std::string& path);

// What a file's replacement keeps of it: its permissions or attributes. EROFS where the file
// lies on a read-only file system.
struct Keep {
    bool exists = false;
    bool read_only = false;  // a replacement is refused
    std::uint32_t mode = 0;
};
int kept_of(const std::string& file, Keep& keep);
int give_kept(Handle handle, const Keep& keep);

// The characters that end a directory's part of a path.
extern const char* const kSeparators;

// The errno value a full quota shows as (EDQUOT where the system has it).
extern const int kQuotaExceeded;

// The identity of an open file, the same for every name of it.
using Identity = std::array<std::uint64_t, 3>;
int identity_of(Handle handle, Identity& identity);

// Takes the file's lock without waiting; `in_use` (and 0) where another program holds it. The
// lock lasts until the handle is closed.
int try_lock(Handle handle, bool& in_use);

}  // namespace riddle::system_files
