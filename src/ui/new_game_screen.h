// SPDX-License-Identifier: GPL-2.0-or-later
// The new-game settings: the number of divisions and the difficulty.
#pragma once

#include <cstdint>

namespace riddle {

// Shows the settings and returns the chosen divisions (2..10) in CAT and difficulty (0..5, 0 is
// the exercise mode) in NANI; Esc sets MDRI to 1 and leaves it unchanged otherwise.
void SENTAKU2(float& CAT, float& NANI, std::int16_t& MDRI);

}  // namespace riddle
