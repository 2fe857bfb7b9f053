// SPDX-License-Identifier: GPL-2.0-or-later
// The steps of a commit after its mark has landed, shared by a commit and by the recovery of
// one cut short.
#pragma once

#include <string>
#include <vector>

#include "store/commit/commit_mark.h"

namespace riddle {

// The last step of a change: the mark goes, durably, and the platform keeps the files once,
// now that only the two files remain of it: the web page stores them in one transaction, never
// the stages, second names or the mark.
FileResult remove_mark(const std::string& mark);

// Makes the renames of a commit durable, in each directory once: of the stages' directories,
// or of the files'.
FileResult flush_directories(const Commit& commit, bool stages);

// The end of a commit, the files in place: the old files' second names go (the files are all
// new or all old now, so no start-up needs them), then the mark.
FileResult close_commit(const Commit& commit, const std::string& mark);

// The renames of a commit whose mark has landed, then the mark's removal.
FileResult finish(const Commit& commit, const std::string& mark);

// Keeps `file` under the first free name of it followed by ".1", ".2" and so on, renamed
// durably, and adds that name to `kept`: where no later change removes it.
FileResult keep_aside(const std::string& file, std::vector<std::string>& kept);

// Clears the second name `backup` of `file` for a new commit. One that holds the file's own
// bytes (or nothing) is removed. One that holds other bytes is the old file of a pair found
// damaged: it is kept, renamed durably to the first free name of `backup` followed by ".1",
// ".2" and so on, and `kept` names it (otherwise `kept` is left as it is).
FileResult clear_second_name(const std::string& backup, const std::string& file,
                             std::vector<std::string>& kept);

}  // namespace riddle
