// SPDX-License-Identifier: GPL-2.0-or-later
// The file calls under the record of the game in play, one implementation per system. Each
// returns 0 or the system's error value (errno, or a Windows error mapped to one).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace riddle {

// Writes `length` bytes at `offset` of `path` and flushes the file's data (fdatasync). With
// `fresh` the file is created or emptied first, and its directory is flushed after the write,
// so that the file itself survives a power cut.
int write_record_at(const std::string& path, std::uint64_t offset, const std::uint8_t* data,
                    std::size_t length, bool fresh);

// The first `limit` bytes of `path` into `out`; `present` false (and no failure) when there is
// no such file.
int read_record_file(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& out,
                     bool& present);

// Removes `path` (a missing file is no failure) and flushes its directory.
int remove_record_file(const std::string& path);

// Gives `from` the name `to`, which must be free (EEXIST otherwise), and flushes the directory.
int move_record_file(const std::string& from, const std::string& to);

}  // namespace riddle
