// SPDX-License-Identifier: GPL-2.0-or-later
#include "saves/record_file.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/failure.h"
#include "platform/platform.h"

namespace riddle {

namespace {

// One rename of a commit: the stage and the file, both where they are written (beside a
// symbolic link's target), and their names in the commit mark.
struct Rename {
    std::string stage_path;
    std::string file_path;
    std::string stage;
    std::string file;
};
using Commit = std::array<Rename, 2>;

// Every stage and the file it replaces.
const std::pair<std::string, std::string> kRenames[] = {{kCubeStage, kCubeFile},
                                                        {kSummaryStage, kSummaryFile},
                                                        {kSummaryCleanUp, kSummaryFile},
                                                        {kCubeCleanUp, kCubeFile}};

// Makes the last step of a change (the mark's removal beside `file`) durable and lets the
// platform keep the files once, now that only the two files remain of it: the web page stores
// them in one transaction, never the stages or the mark.
FileResult change_done(const std::string& file) {
    FileResult err = sync_directory(file);
    if (!err) platform().files_flushed();
    return err;
}

// Where the rename of `stage` over `file` takes place.
FileResult locate(const std::string& file, const std::string& stage, Rename& rename) {
    rename.file = file;
    rename.stage = stage;
    if (FileResult err = link_target(file, rename.file_path)) return err;
    rename.stage_path = beside(rename.file_path, stage);
    return std::nullopt;
}

std::string mark_line(const std::string& stage, const std::string& file) {
    return stage + " " + file + "\n";
}

Bytes mark_text(const Commit& commit) {
    const std::string text =
        mark_line(commit[0].stage, commit[0].file) + mark_line(commit[1].stage, commit[1].file);
    return Bytes(text.begin(), text.end());
}

// The commit a mark names; `named` stays false for anything but the two renames of a save or
// a clean-up (a mark cut short by the program's end, say).
FileResult read_mark(const Bytes& mark, Commit& commit, bool& named) {
    named = false;
    const std::string text(mark.begin(), mark.end());
    for (const auto& [first_stage, first_file] : kRenames) {
        for (const auto& [second_stage, second_file] : kRenames) {
            if (first_file == second_file ||
                text != mark_line(first_stage, first_file) + mark_line(second_stage, second_file))
                continue;
            named = true;
            if (FileResult err = locate(first_file, first_stage, commit[0])) return err;
            return locate(second_file, second_stage, commit[1]);
        }
    }
    return std::nullopt;
}

// Makes the renames of a commit durable, in each directory once.
FileResult flush_directories(const Commit& commit, bool stages) {
    const std::string& first = stages ? commit[0].stage_path : commit[0].file_path;
    const std::string& second = stages ? commit[1].stage_path : commit[1].file_path;
    if (FileResult err = sync_directory(first)) return err;
    if (beside(first, "") == beside(second, "")) return std::nullopt;
    return sync_directory(second);
}

// The renames of a commit whose mark has landed, then the mark's removal.
FileResult finish(const Commit& commit) {
    for (const Rename& rename : commit) {
        if (FileResult err = rename_if_present(rename.stage_path, rename.file_path)) return err;
    }
    if (FileResult err = flush_directories(commit, false)) return err;
    if (FileResult err = remove_if_present(kCommitMark)) return err;
    return change_done(kCommitMark);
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
    // The stages are on disk before the mark that names them.
    if (!err) err = flush_directories(commit, true);
    if (!err) err = write_stage(kCommitMark, mark_text(commit), kCommitMark, std::nullopt);
    if (!err) err = sync_directory(kCommitMark);
    if (err) {
        discard(kCommitMark);
        for (const Rename& rename : commit) discard(rename.stage_path);
        return err;
    }
    return finish(commit);
}

FileResult settle_saved_games() {
    std::uint64_t size = 0;
    if (FileResult err = file_size(kCommitMark, size, false)) return err;
    if (size == 0) return std::nullopt;  // no mark, or one cut short before its first byte
    // A mark names two renames in a few dozen bytes; anything longer is not one.
    constexpr std::uint64_t kLongestMark = 256;
    Bytes mark;
    if (size <= kLongestMark) {
        if (FileResult err = read_range(kCommitMark, 0, size, mark, false)) return err;
    }
    Commit commit;
    bool named = false;
    if (FileResult err = read_mark(mark, commit, named)) return err;
    if (named) return finish(commit);
    // A mark cut short: the renames had not begun, the files are those of before.
    if (FileResult err = remove_if_present(kCommitMark)) return err;
    return change_done(kCommitMark);
}

FileResult remove_stale_stages() {
    for (const auto& [stage, file] : kRenames) {
        Rename place;
        if (FileResult err = locate(file, stage, place)) return err;
        if (FileResult err = remove_if_present(place.stage_path)) return err;
    }
    // A mark left now was cut short before its first byte.
    return remove_if_present(kCommitMark);
}

FileResult lock_saved_games(bool& in_use) {
    return lock_directory(kLockFile, in_use);
}

bool report_if_failed(const FileResult& result, const std::string& routine) {
    if (!result) return false;
    report_failure(result->number, routine + " (" + result->where + ")");
    return true;
}

}  // namespace riddle
