// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/play_screen.h"

#include "core/cell_painting.h"
#include "core/cursor.h"
#include "core/state.h"
#include "screen/board.h"
#include "screen/screen.h"

namespace riddle {

void draw_board_grid() {
    clear_screen();
    make_cursor_image();
    SYOKILAIN(P1, CAT, SE);
}

void repaint_board() {
    HENSYOKU(A, C, P2, K, CAT, SE, CARSOLCLR);
    KARSOL(CSX, CSY, CAT, P2, CARSOL, CARSOLCLR);
}

void draw_play_screen() {
    draw_board_grid();
    HENSYOKU(A, C, P2, K, CAT, SE, CARSOLCLR);
    DECORATE();
    KARSOL(CSX, CSY, CAT, P2, CARSOL, CARSOLCLR);
}

}  // namespace riddle
