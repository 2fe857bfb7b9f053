// SPDX-License-Identifier: GPL-2.0-or-later
// The solve log of the scored game in play and its file beside the saved games (TAVIQ.LOG.1 to
// TAVIQ.LOG.40): found again for a continued game by its player, start date, size and
// difficulty and checked by replaying it to the saved cube; what is new of it appended and
// flushed right after the game's record or the game itself is written (never renamed, so that
// the saves' own steps stay as they are).
#pragma once

#include <optional>
#include <string>

#include "core/state.h"
#include "core/turn_history.h"
#include "saves/solve_log.h"

namespace riddle {

// A new scored game (summary `item`, n, scrambled by `passes` passes): a log of its own.
void begin_solve_log(const STOCKITEM& item, int n, int passes);

enum class SolveLogFound {
    Attached,  // its log replays to the saved cube: `history` holds its turns
    Missing,   // no log of it (a game saved before logs were kept): a fresh one from here
    Refused,   // a log of it that does not give the saved cube: a fresh one from here
};
// A continued scored game (summary `item`, its saved cube in C and A for n).
SolveLogFound attach_solve_log(const STOCKITEM& item, int n, TurnHistory& history);

// The log of the saved game of summary `item` whose cube is `saved` (n x n, faces 1..6), as it
// stood at the save; none when it has none that fits. A, C and CAT are left as the replay left
// them (C is `saved`).
std::optional<SolveLog> saved_game_log(const STOCKITEM& item, const FaceTable& saved);

// No scored game in play: nothing is logged.
void drop_solve_log();

// A turn, an undo or a redo of the scored game in play (kept in memory; written by
// write_solve_log, which the play loop calls only where the game is recorded as it goes).
void log_solve_event(const SolveEvent& event);

// Writes the log of the scored game in play, when it changed since the last write.
void write_solve_log();

// The log of the scored game in play, if any (for the solve written out).
const SolveLog* solve_log_in_play();

// After a clean-up: every log whose game is no longer among the saved games goes.
void remove_orphan_solve_logs();

}  // namespace riddle
