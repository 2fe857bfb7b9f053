// SPDX-License-Identifier: GPL-2.0-or-later
#include "store/commit/commit_steps.h"

#include <cerrno>

#include "platform/failure.h"
#include "platform/platform.h"
#include "store/files/file_handle.h"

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

FileResult keep_aside(const std::string& file, std::vector<std::string>& kept) {
    // Names are tried in order; a file kept this way is rare, and 99 of them is plenty.
    constexpr int kMostKept = 99;
    for (int n = 1; n <= kMostKept; ++n) {
        const std::string name = file + "." + std::to_string(n);
        FileSum taken;
        if (FileResult err = own_file_sum(name, taken)) return err;
        if (taken.present) continue;
        FileResult err = rename_if_present(file, name);
        if (!err) err = sync_directory(name);
        if (!err) kept.push_back(name);
        return err;
    }
    return file_failure(EEXIST, kPathFileAccessError, "keeping", file);
}

FileResult clear_second_name(const std::string& backup, const std::string& file,
                             std::vector<std::string>& kept) {
    FileSum old, current;
    if (FileResult err = own_file_sum(backup, old)) return err;
    if (!old.present) return std::nullopt;
    if (FileResult err = file_sum(file, current)) return err;
    if (old == current) return remove_if_present(backup);
    return keep_aside(backup, kept);
}

FileResult finish(const Commit& commit, const std::string& mark) {
    for (const Rename& rename : commit) {
        if (FileResult err = rename_if_present(rename.stage_path, rename.file_path)) return err;
    }
    return close_commit(commit, mark);
}

}  // namespace riddle
