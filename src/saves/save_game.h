// SPDX-License-Identifier: GPL-2.0-or-later
// Saving the game in play: STOCKRECORD and the faces in C, as a new game at the end or over
// the saved game it was continued from.
#pragma once

#include "core/state.h"

namespace riddle {

// Writes STOCKRECORD and the faces in C (n = CAT). RCNO 0: appends the game as game count+1
// and sets STOCKRECORD.RECNO to that number; otherwise writes it over game RCNO. Both files are
// replaced as a whole, the cube file first; a save that fails is reported and leaves both files
// as they were. Returns whether the game is on disk.
bool KAKIDASI1(const float& RCNO, const FaceTable& C, const float& CAT, STOCKITEM& STOCKRECORD);

}  // namespace riddle
