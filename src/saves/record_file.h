// SPDX-License-Identifier: GPL-2.0-or-later
// The record files of the saved games: their names and record lengths, and replacing the pair
// of files through temporaries that are flushed and renamed over the old files, so that a file
// on disk is always either its old or its new content. The file operations themselves are
// those of file_access.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "saves/file_access.h"

namespace riddle {

inline constexpr std::size_t kSummaryLength = 58;
inline constexpr std::size_t kCubeLength = 512;
inline constexpr std::size_t kCubeRecordsPerGame = 3;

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

// The whole file into `out` (a missing file as with read_range).
FileResult read_whole(const std::string& name, Bytes& out, bool create);

// `bytes` placed at byte `offset` of `old`, zero-filling any gap: what writing records there
// leaves in a file that held `old`.
Bytes overlay(const Bytes& old, std::uint64_t offset, const Bytes& bytes);

// New content for one file, staged in `stage` (a name beside the file). With a `tail`, the
// bytes are the new content before tail.to only, and the rest is copied from the file itself
// (the same bytes in the old and the new content, moved by tail.to - tail.from).
struct Replacement {
    std::string file;
    std::string stage;
    Bytes new_bytes;
    std::optional<TailCopy> tail = std::nullopt;
};

// Replaces two files as one change. A file that is a symbolic link is replaced at its target,
// the stage beside the target. Both stages are written and flushed, each old file is given a
// second name beside it, then the commit mark naming the two renames with the files' sums
// lands; then `first` and `second` are renamed over their files in this order, the mark is
// removed and the second names go. A failure before the mark has landed leaves both files as
// they were and removes the stages; after it, the next settle_saved_games ends the commit.
// Returns the first failure.
FileResult replace_pair(const Replacement& first, const Replacement& second);

// Ends a commit interrupted after its mark landed (by a failure, or by the program's end in
// another run), so that both files are of one commit: forward where each file is its stage or
// already the new file, by the sums in the mark, else back to the old files. Where neither can
// be (something else removed or changed the files), the files are left as they are and the
// player is told that they are damaged. A mark of the renames alone, without sums, is finished
// forward. Every routine calls it before it reads the saved-game files.
FileResult settle_saved_games();

// Removes what a change cut short before its commit mark landed left: stages and second names
// no mark names, an empty mark. Only for the owner of the saved games at start-up, after
// settle_saved_games: every directory it removes from is locked by lock_saved_games.
FileResult remove_stale_stages();

// Takes the locks that make this program the only one to write the saved games, for the rest
// of its life: in each saved-game file's directory after its links are followed (its stages'
// and the mark's), and in the working directory (older copies' marks). `in_use`: another
// program holds one.
// A failure names the file in `where` and the errno value in `cause`.
FileResult lock_saved_games(bool& in_use);

// Hands a failure to the program-wide failure report, naming the routine; returns whether there
// was one. Returns only when the player chose to continue.
bool report_if_failed(const FileResult& result, const std::string& routine);

}  // namespace riddle
