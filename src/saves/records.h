// SPDX-License-Identifier: GPL-2.0-or-later
// The records: every scored game completed, with what its solve needs (its solve log), and the
// best of each size and difficulty drawn from them. The file's format: docs/records.md.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "saves/solve_log.h"

namespace riddle {

struct SolveRecord {
    SolveLog log;      // size, difficulty, name, start, the scramble and the timed turns
    int seconds = 0;   // the playing time at completion
    int turns = 0;     // the turns that stood
    std::string date;  // the day it was completed, MM-DD-YYYY
    bool operator==(const SolveRecord&) const = default;
};

std::string encode_records(const std::vector<SolveRecord>& records);
// None when the text is not a whole records file of this program.
std::optional<std::vector<SolveRecord>> decode_records(std::string_view text);

// The best of one size and difficulty, by index into the records. Ties go to the earlier.
struct RecordRow {
    int n = 0;
    int difficulty = 0;
    int count = 0;
    std::size_t best = 0;    // the shortest time
    std::size_t fewest = 0;  // the fewest turns
    // The best mean of five solves completed one after another (the best and the worst left
    // out, the other three averaged to the nearest second), by the fifth of them; none before
    // five are completed.
    std::optional<std::size_t> mean_last;
    int mean_seconds = 0;
    bool operator==(const RecordRow&) const = default;
};

// A row for each size and difficulty played, by size, then difficulty.
std::vector<RecordRow> record_rows(const std::vector<SolveRecord>& records);

}  // namespace riddle
