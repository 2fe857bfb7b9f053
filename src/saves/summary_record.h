// SPDX-License-Identifier: GPL-2.0-or-later
// The summary record of a saved game as the 58 bytes it occupies in the summary file:
// RECNO, NAME (30), DVNO, DIFIC, START (10), TIME (8), RMKS (4); numbers little-endian 16-bit,
// texts blank-padded without terminator.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/state.h"

namespace riddle {

STOCKITEM decode_summary(const std::uint8_t* bytes58);
void encode_summary(const STOCKITEM& item, std::uint8_t* out58);

}  // namespace riddle
