// SPDX-License-Identifier: GPL-2.0-or-later
// The scramble of a new game, the pseudo-random numbers that size it, and the completion check.
#pragma once

#include <cstdint>

namespace riddle {

// The next value of the run's fixed 24-bit sequence, in [0, 1).
float random_fraction();
// Puts the sequence back to its start, as at program start.
void reset_random();

// Scramble passes for difficulty NANI (1..5) from one draw: 5*NANI + (R mod M), with R the
// draw times 100 and M = NANI*10, both rounded.
float scramble_pass_count(float NANI, float draw);

// Scrambles the cube in A by P passes of one fixed sequence of layer turns; n = CAT.
void RANDOMKAITEN(float& n, float& P);

// KANSEI = 1 when each of the six faces in C is one colour, else 0.
void KANSEICHK(std::int16_t& KANSEI, float& n);

}  // namespace riddle
