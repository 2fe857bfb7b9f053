// SPDX-License-Identifier: GPL-2.0-or-later
// The cursor: a 9x9 eight-armed star placed by exclusive-or on the flat view's cell at column
// CSX, row CSY, so that placing it again at the same spot removes it.
#pragma once

#include <cstdint>

#include "screen/screen.h"

namespace riddle {

// Draws the star in colour 7 at (40,10)-(48,18), captures it into CARSOL and clears CARSOLCLR.
// Called right after the play screen is cleared; the board drawn next covers the figure.
void make_cursor_image();

// Removes the star placed last (when CARSOLCLR = 1) and places it at the flat-view cell
// (CSX, CSY) of the frame P2(36..41); records its top-left in CARSOLCOL, CARSOLROW.
void KARSOL(float& CSX, float& CSY, float& n, float (&P2)[43], Block& CARSOL,
            std::int16_t& CARSOLCLR);

}  // namespace riddle
