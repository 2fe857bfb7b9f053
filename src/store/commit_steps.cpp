// SPDX-License-Identifier: GPL-2.0-or-later
#include "store/commit_steps.h"

#include "platform/platform.h"

namespace riddle {

FileResult remove_mark(const std::string& mark) {
    FileResult err = remove_if_present(mark);
    if (!err) err = sync_directory(mark);
    if (!err) platform().files_flushed();
    return err;
}

FileResult flush_directories(const Commit& commit, bool stages) {
    const std::string& first = stages ? commit[0].stage_path : commit[0].file_path;
    const std::string& second = stages ? commit[1].stage_path : commit[1].file_path;
    if (FileResult err = sync_directory(first)) return err;
    if (beside(first, "") == beside(second, "")) return std::nullopt;
    return sync_directory(second);
}

FileResult close_commit(const Commit& commit, const std::string& mark) {
    if (FileResult err = flush_directories(commit, false)) return err;
    for (const Rename& rename : commit) {
        if (FileResult err = remove_if_present(rename.backup_path)) return err;
    }
    return remove_mark(mark);
}

FileResult finish(const Commit& commit, const std::string& mark) {
    for (const Rename& rename : commit) {
        if (FileResult err = rename_if_present(rename.stage_path, rename.file_path)) return err;
    }
    return close_commit(commit, mark);
}

}  // namespace riddle
