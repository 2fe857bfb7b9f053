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

// The whole file into `out` (a missing file as with read_range).
FileResult read_whole(const std::string& name, Bytes& out, bool create);

// `bytes` placed at byte `offset` of `old`, zero-filling any gap: what writing records there
// leaves in a file that held `old`.
Bytes overlay(const Bytes& old, std::uint64_t offset, const Bytes& bytes);

// New content for one file, staged in `stage` (a name in the same directory). With a `tail`,
// the bytes are the new content before tail.to only, and the rest is copied from the file
// itself (the same bytes in the old and the new content, moved by tail.to - tail.from).
struct Replacement {
    std::string file;
    std::string stage;
    Bytes old_bytes;
    Bytes new_bytes;
    std::optional<TailCopy> tail = std::nullopt;
};

// Replaces two files as one change: both stages are written and flushed, then `first` and
// `second` are renamed over their files in this order. Before the second rename has landed,
// any failure leaves both files with their old content (the first is put back if it was
// already replaced) and removes the stages. Returns the first failure.
FileResult replace_pair(const Replacement& first, const Replacement& second);

// Hands a failure to the program-wide failure report, naming the routine; returns whether there
// was one. Returns only when the player chose to continue.
bool report_if_failed(const FileResult& result, const std::string& routine);

}  // namespace riddle
