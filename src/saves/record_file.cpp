// SPDX-License-Identifier: GPL-2.0-or-later
#include "saves/record_file.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/failure.h"
#include "platform/platform.h"
#include "saves/commit_mark.h"
#include "ui/messages.h"

namespace riddle {

namespace {

// The last step of a change: the mark goes, durably, and the platform keeps the files once,
// now that only the two files remain of it: the web page stores them in one transaction, never
// the stages, second names or the mark.
FileResult remove_mark(const std::string& mark) {
    FileResult err = remove_if_present(mark);
    if (!err) err = sync_directory(mark);
    if (!err) platform().files_flushed();
    return err;
}

// Makes the renames of a commit durable, in each directory once.
FileResult flush_directories(const Commit& commit, bool stages) {
    const std::string& first = stages ? commit[0].stage_path : commit[0].file_path;
    const std::string& second = stages ? commit[1].stage_path : commit[1].file_path;
    if (FileResult err = sync_directory(first)) return err;
    if (beside(first, "") == beside(second, "")) return std::nullopt;
    return sync_directory(second);
}

// The end of a commit, the files in place: the old files' second names go (the files are all
// new or all old now, so no start-up needs them), then the mark.
FileResult close_commit(const Commit& commit, const std::string& mark) {
    if (FileResult err = flush_directories(commit, false)) return err;
    for (const Rename& rename : commit) {
        if (FileResult err = remove_if_present(rename.backup_path)) return err;
    }
    return remove_mark(mark);
}

// The renames of a commit whose mark has landed, then the mark's removal.
FileResult finish(const Commit& commit, const std::string& mark) {
    for (const Rename& rename : commit) {
        if (FileResult err = rename_if_present(rename.stage_path, rename.file_path)) return err;
    }
    return close_commit(commit, mark);
}

// Puts the old files back where the commit had replaced them (a file that was missing goes
// again), and removes the stages.
FileResult roll_back(const Commit& commit, const std::array<FileSum, 2>& files,
                     const std::string& mark) {
    for (std::size_t i = 0; i < commit.size(); ++i) {
        const Rename& rename = commit[i];
        if (files[i] != rename.old_sum) {
            FileResult err = rename.old_sum.present
                                 ? rename_if_present(rename.backup_path, rename.file_path)
                                 : remove_if_present(rename.file_path);
            if (err) return err;
        }
        if (FileResult err = remove_if_present(rename.stage_path)) return err;
    }
    return close_commit(commit, mark);
}

// Finishes a commit whose mark carries the files' sums: forward when each file is its stage or
// already the new file, else back to the old files where each is still there or kept under its
// second name. Where neither can be, the files are left as they are, the player is told, and
// the mark goes (the files are what they are from then on).
FileResult recover(const Commit& commit, const std::string& mark) {
    std::array<FileSum, 2> stages, files, backups;
    for (std::size_t i = 0; i < commit.size(); ++i) {
        if (FileResult err = file_sum(commit[i].stage_path, stages[i])) return err;
        if (FileResult err = file_sum(commit[i].file_path, files[i])) return err;
        if (FileResult err = file_sum(commit[i].backup_path, backups[i])) return err;
    }
    bool forward = true;
    bool back = true;
    for (std::size_t i = 0; i < commit.size(); ++i) {
        const Rename& rename = commit[i];
        forward = forward && (stages[i] == rename.new_sum || files[i] == rename.new_sum);
        back =
            back &&
            (files[i] == rename.old_sum ||
             (rename.old_sum.present ? backups[i] == rename.old_sum : files[i] == rename.new_sum));
    }
    if (forward) {
        // A stage that is not the new file is not renamed over one that is.
        for (std::size_t i = 0; i < commit.size(); ++i) {
            if (stages[i] != commit[i].new_sum) {
                if (FileResult err = remove_if_present(commit[i].stage_path)) return err;
            }
        }
        return finish(commit, mark);
    }
    if (back) return roll_back(commit, files, mark);
    show_notice(12, 9, "The saved games are damaged.  They have been left as they are.", 5000);
    return remove_mark(mark);
}

// Where a commit's mark is written: beside the summary file's target, so that every directory
// whose links lead to the pair finds it.
FileResult mark_place(std::string& mark) {
    std::string target;
    if (FileResult err = link_target(kSummaryFile, target)) return err;
    mark = beside(target, kCommitMark);
    return std::nullopt;
}

// Ends the commit the mark `mark` names, if there is one.
FileResult settle_mark(const std::string& mark) {
    std::uint64_t size = 0;
    if (FileResult err = file_size(mark, size, false)) return err;
    if (size == 0) return std::nullopt;  // no mark, or one cut short before its first byte
    // A mark names two renames in a few dozen bytes; anything longer is not one.
    constexpr std::uint64_t kLongestMark = 256;
    Bytes text;
    if (size <= kLongestMark) {
        if (FileResult err = read_range(mark, 0, size, text, false)) return err;
    }
    Commit commit;
    bool named = false;
    if (FileResult err = read_mark(text, commit, named)) return err;
    if (named) return commit[0].summed ? recover(commit, mark) : finish(commit, mark);
    // A mark cut short: the renames had not begun, the files are those of before.
    return remove_mark(mark);
}

// Best effort after a failure: the failure already reported is the one that counts.
void discard(const std::string& name) {
    (void)remove_if_present(name);
}

}  // namespace

FileResult read_whole(const std::string& name, Bytes& out, bool create) {
    out.clear();
    std::uint64_t size = 0;
    if (FileResult err = file_size(name, size, create)) return err;
    return read_range(name, 0, static_cast<std::size_t>(size), out, create);
}

Bytes overlay(const Bytes& old, std::uint64_t offset, const Bytes& bytes) {
    Bytes result = old;
    const std::size_t start = static_cast<std::size_t>(offset);
    if (result.size() < start + bytes.size()) result.resize(start + bytes.size(), 0);
    std::copy(bytes.begin(), bytes.end(), result.begin() + static_cast<std::ptrdiff_t>(start));
    return result;
}

FileResult replace_pair(const Replacement& first, const Replacement& second) {
    Commit commit;
    if (FileResult err = locate(first.file, first.stage, commit[0])) return err;
    if (FileResult err = locate(second.file, second.stage, commit[1])) return err;
    FileResult err =
        write_stage(commit[0].stage_path, first.new_bytes, commit[0].file_path, first.tail);
    if (!err)
        err = write_stage(commit[1].stage_path, second.new_bytes, commit[1].file_path, second.tail);
    for (Rename& rename : commit) {
        rename.summed = true;
        if (!err) err = file_sum(rename.file_path, rename.old_sum);
        if (!err) err = file_sum(rename.stage_path, rename.new_sum);
        if (!err) err = remove_if_present(rename.backup_path);
        // The old file keeps a second name until the commit is over, for a start-up that has to
        // go back to it. Where the file system has no hard links, there is none.
        if (!err && rename.old_sum.present) err = hard_link(rename.file_path, rename.backup_path);
    }
    // The stages are on disk before the mark that names them.
    if (!err) err = flush_directories(commit, true);
    const std::string mark =
        beside((commit[0].file == kSummaryFile ? commit[0] : commit[1]).file_path, kCommitMark);
    if (!err) err = write_stage(mark, mark_text(commit), mark, std::nullopt);
    if (!err) err = sync_directory(mark);
    if (err) {
        discard(mark);
        for (const Rename& rename : commit) {
            discard(rename.stage_path);
            discard(rename.backup_path);
        }
        return err;
    }
    return finish(commit, mark);
}

FileResult settle_saved_games() {
    std::string mark;
    if (FileResult err = mark_place(mark)) return err;
    if (FileResult err = settle_mark(mark)) return err;
    // Older copies of the game wrote the mark in the working directory.
    if (mark == kCommitMark) return std::nullopt;
    return settle_mark(kCommitMark);
}

FileResult remove_stale_stages() {
    for (const StagePlace& stage : stage_places()) {
        Rename place;
        if (FileResult err = locate(stage.file, stage.stage, place)) return err;
        if (FileResult err = remove_if_present(place.stage_path)) return err;
        if (FileResult err = remove_if_present(place.backup_path)) return err;
    }
    // A mark left now was cut short before its first byte.
    std::string mark;
    if (FileResult err = mark_place(mark)) return err;
    if (FileResult err = remove_if_present(mark)) return err;
    return remove_if_present(kCommitMark);
}

FileResult lock_saved_games(bool& in_use) {
    std::vector<std::string> lock_files = {kLockFile};
    for (const std::string& file : {kSummaryFile, kCubeFile}) {
        std::string target;
        if (FileResult err = link_target(file, target)) return err;
        lock_files.push_back(beside(target, kLockFile));
    }
    return lock_directories(lock_files, in_use);
}

bool report_if_failed(const FileResult& result, const std::string& routine) {
    if (!result) return false;
    report_failure(result->number, routine + " (" + result->where + ")");
    return true;
}

}  // namespace riddle
