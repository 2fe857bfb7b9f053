// SPDX-License-Identifier: GPL-2.0-or-later
// The records file in the game's data folder (the folder the program names; by default the
// working directory), and the text files written beside it. Each is written whole to a stage
// beside it, flushed and renamed over the old one, so that a cut leaves the old or the new file.
// A records file that is not one (damaged, or another program's) is renamed aside, never
// removed, the player is told once, and the records start afresh.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "saves/records.h"
#include "store/file_error.h"

namespace riddle {

inline constexpr std::string_view kRecordsFile = "records";

// The folder of the records from now on; an empty one is the working directory.
void set_records_folder(const std::filesystem::path& folder);

// The file `name` in the records' folder, as the store names files.
std::string records_path(std::string_view name);

// The records the file holds; none when it is missing or cannot be read.
std::vector<SolveRecord> read_records();

// Adds `record` at the end of the records. A failure, or a records file set aside, is told to the
// player once, in one line: true when that line was shown.
bool add_record(const SolveRecord& record);

// Writes `text` as the file `name` of the records' folder, the folder made where missing.
FileResult write_in_records_folder(std::string_view name, const std::string& text);

}  // namespace riddle
