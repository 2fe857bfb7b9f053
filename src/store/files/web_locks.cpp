// SPDX-License-Identifier: GPL-2.0-or-later
// The web page locks no files: one tab at a time has the saved games, by the page's own lock.
#include "store/files/file_access.h"

namespace riddle {

FileResult lock_directories(const std::vector<std::string>&, bool& in_use) {
    in_use = false;
    return std::nullopt;
}

}  // namespace riddle
