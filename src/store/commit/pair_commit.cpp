// SPDX-License-Identifier: GPL-2.0-or-later
// Replacing the pair of files as one change.
#include "store/commit/commit_steps.h"
#include "store/saved_pair.h"

namespace riddle {

namespace {

// Best effort after a failure: the failure already reported is the one that counts.
void discard(const std::string& name) {
    (void)remove_if_present(name);
}

}  // namespace

FileResult replace_pair(const Replacement& first, const Replacement& second) {
    Commit commit;
    if (FileResult err = locate(first.file, first.stage, commit[0])) return err;
    if (FileResult err = locate(second.file, second.stage, commit[1])) return err;
    FileResult err =
        write_stage(commit[0].stage_path, first.new_bytes, commit[0].file_path, first.tail);
    if (!err)
        err = write_stage(commit[1].stage_path, second.new_bytes, commit[1].file_path, second.tail);
    // A second name still there from a pair found damaged keeps its file under a name of its own.
    std::vector<std::string> kept;
    for (Rename& rename : commit) {
        rename.summed = true;
        if (!err) err = file_sum(rename.file_path, rename.old_sum);
        if (!err) err = own_file_sum(rename.stage_path, rename.new_sum);
        if (!err) err = clear_second_name(rename.backup_path, rename.file_path, kept);
        // The old file keeps a second name until the commit is over, for a start-up that has to
        // go back to it. Where the file system has no hard links, there is none.
        if (!err && rename.old_sum.present) err = hard_link(rename.file_path, rename.backup_path);
    }
    // The stages are on disk before the mark that names them.
    if (!err) err = flush_directories(commit, true);
    const std::string mark =
        mark_of((commit[0].file == kSummaryFile ? commit[0] : commit[1]).file_path);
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

}  // namespace riddle
