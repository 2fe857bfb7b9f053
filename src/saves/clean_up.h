// SPDX-License-Identifier: GPL-2.0-or-later
// The clean-up screen: the saved-game list with help lines, deleting the highlighted game on
// Enter, until Esc or until no game is left.
#pragma once

#include <cstdint>

#include "core/state.h"
#include "saves/record_file.h"

namespace riddle {

// Always returns with MDRI = 1.
void DEETASEIRI(std::int16_t& MDRI);

// Rewrites both saved-game files without the game at `position` (1-based, one of the 11 the
// list shows), renumbering the games behind it, through "PLUVEK.TMP" and "QARNET.TMP". The
// first 12 games are read and rewritten; any further games are copied one game further up as
// they are, holes kept, so that a huge file costs what it stores. STOCKRECORD holds the last
// summary copied. On failure both files keep their old content.
FileResult delete_saved_game(int position);

}  // namespace riddle
