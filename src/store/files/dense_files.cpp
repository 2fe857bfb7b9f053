// SPDX-License-Identifier: GPL-2.0-or-later
// Where the store does not look for holes (Windows, the web page's file system): the rest of a
// file is data, read as it is.
#include "store/files/system_files.h"

namespace riddle::system_files {

int next_data(Handle, std::uint64_t at, std::uint64_t size, std::uint64_t& data,
              std::uint64_t& hole) {
    data = at;
    hole = size;
    return 0;
}

}  // namespace riddle::system_files
