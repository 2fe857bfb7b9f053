// SPDX-License-Identifier: GPL-2.0-or-later
// Finishing or undoing a change to the pair that a program's end cut short, and removing what
// a change left before its mark.
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "store/commit/commit_steps.h"
#include "store/files/file_names.h"
#include "store/saved_pair.h"

namespace riddle {

namespace {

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
// second name. Where neither can be, the files are left as they are, an old file still under
// its second name is kept under a name of its own (named in `kept`), and the mark goes (the
// files are what they are from then on).
FileResult recover(const Commit& commit, const std::string& mark, Recovery& found,
                   std::vector<std::string>& kept) {
    std::array<FileSum, 2> stages, files, backups;
    for (std::size_t i = 0; i < commit.size(); ++i) {
        if (FileResult err = own_file_sum(commit[i].stage_path, stages[i])) return err;
        if (FileResult err = file_sum(commit[i].file_path, files[i])) return err;
        if (FileResult err = own_file_sum(commit[i].backup_path, backups[i])) return err;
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
        found = Recovery::RolledForward;
        // A stage that is not the new file is not renamed over one that is.
        for (std::size_t i = 0; i < commit.size(); ++i) {
            if (stages[i] != commit[i].new_sum) {
                if (FileResult err = remove_if_present(commit[i].stage_path)) return err;
            }
        }
        return finish(commit, mark);
    }
    found = back ? Recovery::RolledBack : Recovery::Damaged;
    if (back) return roll_back(commit, files, mark);
    for (const Rename& rename : commit) {
        if (FileResult err = clear_second_name(rename.backup_path, rename.file_path, kept))
            return err;
    }
    return remove_mark(mark);
}

// Where a commit's mark is written: beside the summary file's target, so that every directory
// whose links lead to the pair finds it.
FileResult mark_place(std::string& mark) {
    std::string target;
    if (FileResult err = link_target(kSummaryFile, target)) return err;
    mark = mark_of(target);
    return std::nullopt;
}

// A mark names two renames and two paths; anything longer is not one.
constexpr std::uint64_t kLongestMark = std::uint64_t{1} << 16;

// A mark beside this pair's summary file that names another file too: another pair whose
// summary file is this one may still finish it, while any file it names of that pair's is
// there. Where none is, no pair can: the mark is kept under a name of its own with the old
// files still under their second names (in `kept`), and the files are left as they are.
FileResult settle_others_mark(const Commit& commit, const std::string& mark, Recovery& found,
                              std::vector<std::string>& kept) {
    for (const std::string& name : others_files(commit)) {
        system_files::Entry entry = system_files::Entry::Missing;
        if (FileResult err = look_up(name, entry)) return err;
        if (entry != system_files::Entry::Missing) return std::nullopt;
    }
    found = Recovery::Damaged;
    if (FileResult err = keep_aside(mark, kept)) return err;
    for (const Rename& rename : commit) {
        if (FileResult err = clear_second_name(rename.backup_path, rename.file_path, kept))
            return err;
    }
    return std::nullopt;
}

// Ends the commit the mark `mark` names, if there is one and it is this pair's. Of the working
// directory's mark (`older`), only the form older copies of the game wrote there, without sums,
// is taken: one with sums is another pair's, whose files lie in this directory.
FileResult settle_mark(const std::string& mark, bool older, Recovery& found,
                       std::vector<std::string>& kept) {
    found = Recovery::Clean;
    Bytes text;
    std::uint64_t size = 0;
    if (FileResult err = read_own_file(mark, kLongestMark, text, size)) return err;
    if (size == 0) return std::nullopt;  // no mark, or one cut short before its first byte
    Commit commit;
    bool named = false;
    if (FileResult err = read_mark(text, commit, named)) return err;
    // Cut short, the renames had not begun: whoever's it was, it holds nothing.
    if (!named) return remove_mark(mark);
    if (older && commit[0].summed) return std::nullopt;
    if (!names_this_pair(commit)) return settle_others_mark(commit, mark, found, kept);
    if (commit[0].summed) return recover(commit, mark, found, kept);
    found = Recovery::RolledForward;
    return finish(commit, mark);
}

// Whether a mark in the folder of `stage` names it: the stage of a commit of another pair that
// shares this pair's file, which that pair's start may still finish. Where that cannot be told
// (a folder or a mark that cannot be read) the stage is kept too, which costs nothing: the next
// save writes it afresh.
bool named_by_a_mark(const std::string& stage) {
    std::string stage_path;
    std::vector<std::string> names;
    if (full_path(stage, stage_path) ||
        system_files::list_directory(directory_of(stage), names) != 0)
        return true;
    constexpr std::string_view kMarkEnding = ".CMT";
    for (const std::string& name : names) {
        // A link is no mark the game wrote.
        const std::string mark = beside(stage, name);
        system_files::Entry entry = system_files::Entry::Missing;
        if (!name.ends_with(kMarkEnding) || system_files::entry_of(mark, entry) != 0 ||
            entry != system_files::Entry::Other)
            continue;
        std::string mark_path;
        Bytes text;
        std::uint64_t size = 0;
        if (read_own_file(mark, kLongestMark, text, size) || full_path(mark, mark_path))
            return true;
        const std::vector<std::string> stages = marked_stages(text, mark_path);
        if (std::find(stages.begin(), stages.end(), stage_path) != stages.end()) return true;
    }
    return false;
}

// The mark of the working directory, or the pair's own mark, when it is empty: a mark cut short
// before its first byte holds nothing of anyone's.
FileResult remove_if_empty(const std::string& mark) {
    Bytes text;
    std::uint64_t size = 0;
    if (FileResult err = read_own_file(mark, 0, text, size)) return err;
    if (size != 0) return std::nullopt;
    return remove_if_present(mark);
}

}  // namespace

FileResult settle_pair(Recovery& found, std::vector<std::string>& kept) {
    std::string mark;
    if (FileResult err = mark_place(mark)) return err;
    if (FileResult err = settle_mark(mark, false, found, kept)) return err;
    // Older copies of the game wrote the mark in the working directory.
    if (mark == kCommitMark) return std::nullopt;
    Recovery older = Recovery::Clean;
    FileResult err = settle_mark(kCommitMark, true, older, kept);
    if (older != Recovery::Clean) found = older;
    return err;
}

FileResult remove_stale_stages() {
    std::vector<std::string> kept;  // older copies' old files of a pair found damaged
    for (const StagePlace& stage : stage_places()) {
        Rename place;
        if (FileResult err = locate(stage.file, stage.stage, place)) return err;
        // Left, with the second name beside it, to the pair whose mark names it.
        if (named_by_a_mark(place.stage_path)) continue;
        if (FileResult err = remove_if_present(place.stage_path)) return err;
        if (FileResult err = clear_second_name(place.backup_path, place.file_path, kept))
            return err;
    }
    std::string mark;
    if (FileResult err = mark_place(mark)) return err;
    if (FileResult err = remove_if_empty(mark)) return err;
    return remove_if_empty(kCommitMark);
}

}  // namespace riddle
