// SPDX-License-Identifier: GPL-2.0-or-later
// The journal of the scored game in play (store/journal/journal.h): written as the game goes,
// removed when the game ends as it should, and brought back into the saved games at the next start
// when it did not.
#pragma once

#include "core/state.h"
#include "store/journal/journal.h"

namespace riddle {

// A write as the game goes, or the one made just before a save.
enum class JournalWrite { AsItGoes, BeforeSave };

// Writes to the journal what KAKIDASI1(RCNO, C, CAT, STOCKRECORD) would write now, flushed, with
// the entry the game's journal was begun over. A failure is reported once: the game is then written
// to the journal again only before each save, until forget_journal.
void write_journal(const float& RCNO, const FaceTable& C, const float& CAT,
                   const STOCKITEM& STOCKRECORD, JournalWrite write);

// The game in play was saved: its journal goes.
void forget_journal();

// Before the next game, where a journal is left (an earlier game's save failed, or the start
// could not bring it back): with `try_save`, it is brought back as at the start; where it is
// still there, it is set aside with its line. Where that fails too, the next games are not
// recorded, and a line says so: the earlier game's only copy is never written over.
void keep_earlier_game(bool try_save);

// At start-up, once this program owns the saved games and any commit is settled: a journal left
// behind is saved as KAKIDASI1 would have saved it then (a new game appended, a continued game
// over its own entry; a solved cube marked "Comp"), and only then removed; one whose save had
// landed is just removed. A journal that does not check out, or whose entry is no longer as it
// was when the journal began (for journals of the first form: its name and start date), is set
// aside under a name that says so, with one line to the player; nothing else changes. The
// journal lies beside the pair's real summary file (journal_place); one an older version left in
// the working directory is brought back too.
JournalOutcome bring_back_game();

}  // namespace riddle
