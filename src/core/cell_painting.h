// SPDX-License-Identifier: GPL-2.0-or-later
// Cell painting: the cube in the cube store shown on the play screen's board. It lives with the
// cube state rather than with the screen services because it reads A and writes C.
#pragma once

#include <cstdint>

#include "core/state.h"

namespace riddle {

// Copies the six faces of A into C, fills every cell of both isometric views and (SE = 1) of
// the flat view of face K, prints the flat view's corner labels, leaves the foreground at 7 and
// clears CARSOLCLR (the repaint covers any cursor star).
void HENSYOKU(const CubeStore& A, FaceTable& C, float (&P2)[43], float& K, float& n, float& SE,
              std::int16_t& CARSOLCLR);

}  // namespace riddle
