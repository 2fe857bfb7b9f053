// SPDX-License-Identifier: GPL-2.0-or-later
#include <vector>

#include "store/files/file_access.h"
#include "store/saved_pair.h"

namespace riddle {

FileResult lock_pair(bool& in_use) {
    std::vector<std::string> lock_files = {kLockFile};
    for (const std::string& file : {kSummaryFile, kCubeFile}) {
        std::string target;
        if (FileResult err = link_target(file, target)) return err;
        lock_files.push_back(beside(target, kLockFile));
    }
    return lock_directories(lock_files, in_use);
}

}  // namespace riddle
