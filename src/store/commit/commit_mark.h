// SPDX-License-Identifier: GPL-2.0-or-later
// The commit mark of a change to the saved-game files: which stage is renamed over which file,
// in which order, the size and CRC-32 of each file before and after, by which a start-up tells
// how far a cut-short commit got, and the file's full path, by which it tells whether the mark
// is its pair's.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "store/files/file_access.h"
#include "store/pair_names.h"

namespace riddle {

// One rename of a commit: the stage, the file and the old file's second name kept until the
// commit is over, where they are written (beside a symbolic link's target), the names of the
// stage and the file in the mark, the sums of the file before (`old_sum`) and after, and the
// full path of the file as this program finds it (`path`) and as the mark names it (`marked`:
// empty in the marks of older copies of the game).
struct Rename {
    std::string stage_path;
    std::string file_path;
    std::string backup_path;
    std::string stage;
    std::string file;
    bool summed = false;  // false for a mark of the two names alone
    FileSum old_sum;
    FileSum new_sum;
    std::string path;
    std::string marked;
};
using Commit = std::array<Rename, 2>;

// Where the rename of `stage` over `file` takes place: beside the file's target, under the
// pair's names (pair_name).
FileResult locate(const std::string& file, const std::string& stage, Rename& rename);

// The mark of a commit: for each rename in order, a line "STAGE FILE OLD NEW PATH", OLD and
// NEW the size and CRC-32 of the file as "SIZE:CRC" in hexadecimal ("-" for no file), PATH the
// file's full path to the end of the line ("%" and control characters as "%XX").
Bytes mark_text(const Commit& commit);

// Where the full path `marked`, named in the mark of `commit`, lies now that the summary file
// the mark names is at the full path `summary`. Where the two paths of the summary file differ,
// a folder has been moved or renamed since (a stick mounted elsewhere, a folder restored to
// another place): the two paths end alike from a separator on, and a path below that folder
// as the mark names it lies at the same place below it as it is now. Any other path is where
// it was.
std::string moved_path(const std::string& marked, const Commit& commit, const std::string& summary);

// Whether a located mark names this program's pair: each of its files, by its full path in the
// mark or, the mark's folder having moved, by its place in that folder (moved_path). Two pairs
// whose real files share one folder stay apart by their full paths. A mark without paths names
// the pair of its directory.
bool names_this_pair(const Commit& commit);

// Of each rename of a located mark that does not name this pair's file (names_this_pair): the
// file, its stage and its second name, where the mark puts them.
std::vector<std::string> others_files(const Commit& commit);

// The stages the mark `mark`, found at the full path `mark_path`, may name, as full paths:
// beside each file where the mark names it and where moved_path puts it. None for anything
// that is not a mark.
std::vector<std::string> marked_stages(const Bytes& mark, const std::string& mark_path);

// The commit a mark names, located; `named` stays false for anything but the two renames of a
// save or a clean-up (a mark cut short by the program's end, say). A mark of "STAGE FILE"
// lines alone, without sums (`summed` false), or without the paths, is read too.
FileResult read_mark(const Bytes& mark, Commit& commit, bool& named);

}  // namespace riddle
