// SPDX-License-Identifier: GPL-2.0-or-later
// The play screen's board: the grey fields and black n x n grids of the three views
// (SYOKILAIN), and the title words, corner numbers and key guide around them (DECORATE). The
// cells are painted by the game's core (core/cell_painting.h), which owns the cube they show.
#pragma once

namespace riddle {

// Paints the upper band and (SE = 1) the flat view grey, draws the twelve corner-label boxes and
// the black grid of every face from the line groups of P1.
void SYOKILAIN(float (&P1)[85], float& n, float& SE);

// Prints the title words, the isometric corner numbers and the key guide, then frames the guide.
void DECORATE();

}  // namespace riddle
