// SPDX-License-Identifier: GPL-2.0-or-later
// The record of the scored game in play (store/game_record.h): written as the game goes, removed
// when the game ends as it should, and brought back into the saved games at the next start when
// it did not.
#pragma once

#include "core/state.h"
#include "store/game_record.h"

namespace riddle {

// Records what KAKIDASI1(RCNO, C, CAT, STOCKRECORD) would write now, flushed. A failure is
// reported once, and the game is then not recorded again until forget_game_record.
void record_game(const float& RCNO, const FaceTable& C, const float& CAT,
                 const STOCKITEM& STOCKRECORD);

// The game in play was saved, or ended without a save to make: its record goes.
void forget_game_record();

// At start-up, once this program owns the saved games and any commit is settled: a record left
// behind is saved as KAKIDASI1 would have saved it then (a new game appended, a continued game
// over its own position; a solved cube marked "Comp"), and only then removed. A record that does
// not check out, or whose continued game is no longer at its position (name and start date),
// is set aside under a name that says so, with one line to the player; nothing else changes.
RecordOutcome bring_back_game();

}  // namespace riddle
