// SPDX-License-Identifier: GPL-2.0-or-later
// The lock files under lock_directories, one implementation per system: opening one, taking its
// lock without waiting, and closing it (which releases the lock).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "saves/file_access.h"

namespace riddle {

// An open lock file: the identity that orders the locks (the same for every name of one file),
// the system's handle, the name it was opened by, and whether it was locked before.
struct LockFile {
    std::array<std::uint64_t, 3> identity{};
    std::intptr_t handle = -1;
    std::string name;
    bool held = false;
};

// Opens the lock file for writing, creating it, or else for reading only: the lock works
// through either. A failure names the file in `where`.
FileResult open_lock_file(const std::string& name, LockFile& lock);

// Takes the lock without waiting: 0, or the errno value of the failure. `in_use`: another
// program holds it (and 0 is returned).
int take_lock(const LockFile& lock, bool& in_use);

void close_lock_file(const LockFile& lock);

}  // namespace riddle
