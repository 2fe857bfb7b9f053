// SPDX-License-Identifier: GPL-2.0-or-later
// The store's whole operations on files by name, written once over system_files.h: staging a
// file's new content beside it, flushed, to be renamed over it; renames, removals, second
// names, flushes of directories, sums, links followed, and the directory locks (reading:
// saved_pair.h). Names are paths as the game gives them (relative to the working directory).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/file_error.h"
#include "store/files/system_files.h"
#include "store/saved_pair.h"

namespace riddle {

// Removes the file; a file that is not there is no failure, whatever the system gives for
// removing it (a read-only file system refuses even a missing name).
FileResult remove_if_present(const std::string& name);

// Removes `name` where it is a symbolic link. Under a name the game gives its own files (a
// stage, a second name, a mark) a link is none of the game's but a stray: the link goes, never
// what it points at, and the name is free.
FileResult remove_stray_link(const std::string& name);

// Writes `bytes` to `stage` (created or emptied first, a stray link under its name removed,
// never followed) and, with a `tail`, what `file` holds there, without filling its holes (the
// stage ends where the copied bytes end); then flushes `stage`. Where `file` exists the stage
// takes its permissions, and a read-only `file` is refused with nothing written.
FileResult write_stage(const std::string& stage, const Bytes& bytes, const std::string& file,
                       std::optional<TailCopy> tail);

// What the directory holds under `name`, a link not followed.
FileResult look_up(const std::string& name, system_files::Entry& entry);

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

// The same for a name the game gives its own files: a stray link under it is removed first
// (remove_stray_link), and the file is opened without following one.
FileResult own_file_sum(const std::string& name, FileSum& sum);

// The size of such a file (0 where it is missing) and, where it holds at most `longest` bytes,
// all of them in `bytes` (else `bytes` is empty), a stray link removed first.
FileResult read_own_file(const std::string& name, std::uint64_t longest, Bytes& bytes,
                         std::uint64_t& size);

// Gives the file `existing` the second name `name` (a hard link), which must be free. Where the
// file system has no hard links, nothing is made and that is no failure.
FileResult hard_link(const std::string& existing, const std::string& name);

// The file `name` in the directory that holds `file`.
std::string beside(const std::string& file, const std::string& name);

// The file that writing `name` replaces: where `name` is a symbolic link, the file it finally
// points to (which need not exist yet), otherwise `name` itself.
FileResult link_target(const std::string& name, std::string& target);

// The full form of the path `name`, the same from any working directory: its directory's links
// followed where the system has them.
FileResult full_path(const std::string& name, std::string& path);

// Locks the directories of `lock_files` (a file in each) for this program, for the rest of its
// life (the system releases the locks however the program ends), creating the files if needed.
// A file that cannot be opened for writing is locked through a read-only open; on a read-only
// file system that has none, no lock is needed (no program can write there). The locks are
// taken in one order fixed by the files' identities, whatever the order asked, so that two
// programs asking for the same directories cannot wait on each other; names of one file are
// locked once. The locks held are then exactly those asked for: a lock held and asked again
// stays, the others are released. `in_use`: another program holds one of them, and nothing
// has changed. A failure names the lock file in `where`, its errno value in `cause`; nothing
// has changed then either. The web page locks nothing (one tab at a time by its own lock).
FileResult lock_directories(const std::vector<std::string>& lock_files, bool& in_use);

}  // namespace riddle
