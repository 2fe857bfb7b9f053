// SPDX-License-Identifier: GPL-2.0-or-later
// The play screen of the current game, built in its fixed order: clear, cursor image, board
// outline and grid, cells, decoration and key guide, cursor. Each routine works on the global
// game state: the cube (A, C, CAT), the shown face K, the cursor (CSX, CSY, CARSOL, CARSOLCLR)
// and the geometry tables P1, P2.
#pragma once

namespace riddle {

// Clears the screen, captures the cursor image into CARSOL (clearing CARSOLCLR) and draws the
// board's grey fields and black grid (SYOKILAIN).
void draw_board_grid();

// What the play loop draws after every key: every cell (HENSYOKU, which also copies A into C),
// then the cursor star (KARSOL).
void repaint_board();

// The whole play screen: the grid, the cells, the decoration and key guide, and the cursor.
void draw_play_screen();

}  // namespace riddle
