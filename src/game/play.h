// SPDX-License-Identifier: GPL-2.0-or-later
// The play screen and the play loop of one game, from set-up until the player leaves.
#pragma once

#include "core/turn_history.h"

namespace riddle {

// Builds the play screen for the cube in A and runs the play loop until Esc or completion, the
// turns of `earlier` (those of a continued game's earlier sittings) there to be undone; A and C
// are destroyed on return.
void play_game(const TurnHistory& earlier);

}  // namespace riddle
