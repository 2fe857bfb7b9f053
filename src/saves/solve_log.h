// SPDX-License-Identifier: GPL-2.0-or-later
// The solve log of a scored game: its scramble (or the cube it was taken up from), then every
// turn, undo and redo with its playing time in milliseconds. It is kept beside the saved games
// as TAVIQ.LOG.1, TAVIQ.LOG.2 ... (the format: docs/solve-log.md), one line an event, appended
// and flushed whenever the game's record or the game itself is written. Before a log is used it
// is replayed and must give the saved cube.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state.h"
#include "core/turn_history.h"

namespace riddle {

enum class SolveEventKind : char { Turn = 't', Undo = 'u', Redo = 'r' };

struct SolveEvent {
    SolveEventKind kind = SolveEventKind::Turn;
    std::int64_t ms = 0;  // playing time
    TurnStep step;        // the turn (Turn only)
    bool operator==(const SolveEvent&) const = default;
};

struct SolveLog {
    int n = 0;
    int difficulty = 0;
    std::string name;   // the 30 bytes of the summary's name field
    std::string start;  // the 10 bytes of its start date
    // The start: `passes` of the scramble from the solved cube, or, when `from` is not empty,
    // the colours 1..6 of faces 1..6, cells 1..n*n, one digit each.
    int passes = 0;
    std::string from;
    std::vector<SolveEvent> events;
    bool operator==(const SolveLog&) const = default;
};

std::string encode_solve_log(const SolveLog& log);
// None when the text is not a whole log.
std::optional<SolveLog> decode_solve_log(std::string_view text);

// Sets CAT to log.n and A and C (created for it) to the log's start.
void set_up_log_start(const SolveLog& log);

// Turns A as `event` did in play, with `history` (an undo or redo with nothing to act on does
// nothing); the face shown and the cursor are those of the turn.
void apply_solve_event(const SolveEvent& event, TurnHistory& history);

// Sets A (created for log.n, CAT = n) to the log's start, then replays its events into
// `history` (cleared first), turning A; K, CSX and CSY are left as they were. Returns the number
// of events after which A last equalled the faces of `target` (n x n, faces 1..6), or none
// when it never did: a log written ahead of the saved game still fits it.
std::optional<std::size_t> replay_solve_log(const SolveLog& log, const FaceTable& target,
                                            TurnHistory& history);

}  // namespace riddle
