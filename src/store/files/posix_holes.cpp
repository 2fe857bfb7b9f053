// SPDX-License-Identifier: GPL-2.0-or-later
// The holes of a sparse file on Linux, so that a long sparse file costs only what it stores.
#include <unistd.h>

#include <cerrno>

#include "store/files/system_files.h"

namespace riddle::system_files {

int next_data(Handle handle, std::uint64_t at, std::uint64_t, std::uint64_t& data,
              std::uint64_t& hole) {
    const int fd = static_cast<int>(handle);
    const off_t found = ::lseek(fd, static_cast<off_t>(at), SEEK_DATA);
    if (found < 0) return errno;
    const off_t end = ::lseek(fd, found, SEEK_HOLE);
    if (end < 0) return errno;
    data = static_cast<std::uint64_t>(found);
    hole = static_cast<std::uint64_t>(end);
    return 0;
}

}  // namespace riddle::system_files
