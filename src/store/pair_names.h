// SPDX-License-Identifier: GPL-2.0-or-later
// The names of the pair of saved-game files and of what a change to them writes beside them.
#pragma once

#include <array>
#include <string>

namespace riddle {

inline const std::string kSummaryFile = "TAVIQ1.DAT";
inline const std::string kCubeFile = "TAVIQ2.DAT";
// Where a save stages the new content of each file.
inline const std::string kSummaryStage = "TAVIQ1.NEW";
inline const std::string kCubeStage = "TAVIQ2.NEW";
// Where a clean-up builds the files without the deleted game.
inline const std::string kSummaryCleanUp = "PLUVEK.TMP";
inline const std::string kCubeCleanUp = "QARNET.TMP";
// The second names of the old files while a commit replaces them (hard links, beside each).
inline const std::string kSummaryBackup = "TAVIQ1.OLD";
inline const std::string kCubeBackup = "TAVIQ2.OLD";
// Present while the two staged files are being renamed over the saved-game files: a line for
// each of the two renames, in their order (commit_mark.h). Beside the summary file's target
// (older copies of the game wrote it in the working directory).
inline const std::string kCommitMark = "TAVIQ.CMT";
// Locked, in each directory where the saved games' stages and mark are written, by the program
// that owns the saved games.
inline const std::string kLockFile = "TAVIQ.LCK";

// The stages and the files they replace, with the ending of a stage's name where the pair's
// names are made from the target's (pair_name).
struct StagePlace {
    std::string stage;
    std::string file;
    std::string suffix;
};
inline constexpr int kStagePlaces = 4;
const std::array<StagePlace, kStagePlaces>& stage_places();

// The second name the old content of `file` keeps during a commit.
const std::string& backup_of(const std::string& file);

// The name, beside `target` (the file that writing `file` finally replaces), of something a
// change of the pair writes for it: `classic` where the target has the file's own name (the
// pair of a directory, or links to it), else the target's own name followed by `suffix`. So
// two pairs whose real files share one directory keep their stages, second names and marks
// apart.
std::string pair_name(const std::string& target, const std::string& file,
                      const std::string& classic, const std::string& suffix);

// Where the mark of a commit of the pair whose summary file is finally `summary_target` lies.
std::string mark_of(const std::string& summary_target);

}  // namespace riddle
