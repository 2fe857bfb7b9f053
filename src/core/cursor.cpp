// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/cursor.h"

#include "core/state.h"

namespace riddle {

void make_cursor_image() {
    draw_line(41, 11, 47, 17, 7);
    draw_line(41, 17, 47, 11, 7);
    draw_line(44, 11, 44, 17, 7);
    draw_line(41, 14, 47, 14, 7);
    get_block(40, 10, 48, 18, CARSOL);
    CARSOLCLR = 0;
}

void KARSOL(float& CSX, float& CSY, float& n, float (&P2)[43], Block& CARSOL,
            std::int16_t& CARSOLCLR) {
    const float X1 = P2[36], X2 = P2[37], X3 = P2[38], X4 = P2[39], X5 = P2[40], X6 = P2[41];
    const float DX1 = (X3 - X1) / n, DY1 = (X4 - X2) / n;
    const float DX2 = (X5 - X3) / n, DY2 = (X6 - X4) / n;
    const float X0 = X1 + DX1 / 2 + DX2 / 2;
    const float Y0 = X2 + DY1 / 2 + DY2 / 2;
    // Top-left of the star: three pixels up and left of the cell centre.
    const float PX = (CSY - 1) * DX2 + ((CSX - 1) * DX1 + X0) - 3;
    const float PY = (CSX - 1) * DY1 + ((CSY - 1) * DY2 + Y0) - 3;
    if (CARSOLCLR == 1) put_block_xor(CARSOLCOL, CARSOLROW, CARSOL);
    put_block_xor(PX, PY, CARSOL);
    CARSOLCOL = static_cast<std::int16_t>(round_even(PX));
    CARSOLROW = static_cast<std::int16_t>(round_even(PY));
    CARSOLCLR = 1;
}

}  // namespace riddle
