// The clean-up screen: the saved-game list with help lines, deleting the highlighted game on
// Enter, until Esc or until no game is left.
#pragma once

#include <cstdint>

#include "core/state.h"
#include "saves/record_file.h"

namespace riddle {

// Always returns with MDRI = 1.
void DEETASEIRI(std::int16_t& MDRI);

// Rewrites both saved-game files without the game at `position` (1-based), renumbering the
// games behind it, through "PLUVEK.TMP" and "QARNET.TMP". STOCKRECORD holds the last summary
// copied. On failure both files keep their old content.
FileResult delete_saved_game(int position);

}  // namespace riddle
