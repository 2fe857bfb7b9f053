// SPDX-License-Identifier: GPL-2.0-or-later
// Layer turns in SiGN notation, the notation of big cubes. The game's faces are named once: face
// 2 (z = n+1) is U, 5 (z = 0) D, 1 (y = 0) F, 4 (y = n+1) B, 3 (x = n+1) R and 6 (x = 0) L.
// A layer is numbered from the nearer of the two faces it lies between ("R", "2R", "3R" are
// the first three layers from R; U, R and F when it lies in the middle); "'" turns it
// counter-clockwise as seen from that face.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/turn_selection.h"

namespace riddle {

// The layer turns of a scramble of `passes` passes at n divisions, in order.
std::vector<LayerMove> scramble_moves(int n, int passes);

// One layer turn, e.g. "U", "3R'", "2F".
std::string sign_move(const LayerMove& move, int n);

// The turns separated by single blanks.
std::string sign_moves(const std::vector<LayerMove>& moves, int n);

// The alg.cubing.net reconstruction of `alg` from `setup` on the n x n x n cube, with `title`,
// in that site's escaping (a blank as '_', "'" as '-', any other character but letters and
// digits as %XX).
std::string reconstruction_link(std::string_view setup, std::string_view alg, int n,
                                std::string_view title);

}  // namespace riddle
