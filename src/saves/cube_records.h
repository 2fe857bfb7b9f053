// SPDX-License-Identifier: GPL-2.0-or-later
// A game's cube state as the three 512-byte records of the cube file: 60 row strings of 20
// bytes (face by face, row by row, each cell as its number text), then 112 zero bytes per
// record.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/state.h"
#include "saves/record_file.h"

namespace riddle {

// Writes faces 1..6 of `C`, n rows of n cells each, as the 1536 bytes of a game's cube records.
// Cells beyond what `C` holds are not read.
void encode_cube(const FaceTable& C, int n, std::uint8_t* out1536);

// Sets cells 1..n*n of faces 1..6 of `C` from the 1536 bytes of a game's cube records. Any bytes
// are accepted: a cell whose two characters hold no number reads as 0. Cells beyond what `C`
// holds are not written.
void decode_cube(const std::uint8_t* bytes1536, int n, FaceTable& C);

// True when every cell 1..n*n of faces 1..6 holds one of the colours 1..6.
bool colours_valid(const FaceTable& C, int n);

}  // namespace riddle
