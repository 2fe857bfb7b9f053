// SPDX-License-Identifier: GPL-2.0-or-later
// The lengths of a saved game's records: its summary record in the summary file and its cube
// records in the cube file. The record files hold them, and so does the journal of the game in
// play.
#pragma once

#include <cstddef>

namespace riddle {

inline constexpr std::size_t kSummaryLength = 58;
inline constexpr std::size_t kCubeLength = 512;
inline constexpr std::size_t kCubeRecordsPerGame = 3;
// A game's cube records together.
inline constexpr std::size_t kCubeBytes = kCubeRecordsPerGame * kCubeLength;
static_assert(kCubeBytes == 1536);

}  // namespace riddle
