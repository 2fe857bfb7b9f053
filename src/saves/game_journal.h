// SPDX-License-Identifier: GPL-2.0-or-later
// The record of the scored game in play (store/game_record.h): written as the game goes, removed
// when the game ends as it should, and brought back into the saved games at the next start when
// it did not.
#pragma once

#include "core/state.h"
#include "store/journal/journal.h"

namespace riddle {

// A write as the game goes, or the one made just before a save.
enum class RecordWrite { AsItGoes, BeforeSave };

// Records what KAKIDASI1(RCNO, C, CAT, STOCKRECORD) would write now, flushed, with the entry the
// game's record was begun over. A failure is reported once: the game is then recorded again
// only before each save, until forget_game_record.
void record_game(const float& RCNO, const FaceTable& C, const float& CAT,
                 const STOCKITEM& STOCKRECORD, RecordWrite write);

// The game in play was saved: its record goes.
void forget_game_record();

// Before the next game, where a record is left (an earlier game's save failed, or the start
// could not bring it back): with `try_save`, it is brought back as at the start; where it is
// still there, it is set aside with its line. Where that fails too, the next games are not
// recorded, and a line says so: the earlier game's only copy is never written over.
void keep_earlier_game(bool try_save);

// At start-up, once this program owns the saved games and any commit is settled: a record left
// behind is saved as KAKIDASI1 would have saved it then (a new game appended, a continued game
// over its own entry; a solved cube marked "Comp"), and only then removed; one whose save had
// landed is just removed. A record that does not check out, or whose entry is no longer as it
// was when the record began (for records of the first form: its name and start date), is set
// aside under a name that says so, with one line to the player; nothing else changes. The
// record lies beside the pair's real summary file (record_place); one an older version left in
// the working directory is brought back too.
RecordOutcome bring_back_game();

}  // namespace riddle
