// SPDX-License-Identifier: GPL-2.0-or-later
// The lock files' calls on Linux (the web page locks nothing: web_locks.cpp).
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

#include "store/files/system_files.h"

namespace riddle::system_files {

int identity_of(Handle handle, Identity& identity) {
    struct stat info {};
    if (::fstat(static_cast<int>(handle), &info) != 0) return errno;
    identity = {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                0};
    return 0;
}

int try_lock(Handle handle, bool& in_use) {
    in_use = false;
    if (::flock(static_cast<int>(handle), LOCK_EX | LOCK_NB) == 0) return 0;
    in_use = errno == EWOULDBLOCK;
    return in_use ? 0 : errno;
}

}  // namespace riddle::system_files
