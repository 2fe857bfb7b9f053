// SPDX-License-Identifier: GPL-2.0-or-later
// A solve played back on the play screen: from its start (the scramble), each turn, undo and
// redo of its log at the time it was made, or `speed` times as fast, each step's picture the
// play screen after it. The game in play, if any, is put back as it was afterwards.
#pragma once

#include "saves/solve_log.h"

namespace riddle {

// Plays `log` back until Esc (also after its last step, which stays on the screen). Any other
// key is taken and does nothing. The cube, the face shown and the cursor are put back on the way
// out; the picture is the caller's to put back.
void play_back(const SolveLog& log, int speed);

// Whether a solve can be played back now: not while a scored game is in play (its record is
// written from the cube as the game goes, and the playback takes the cube meanwhile).
bool playback_offered();

// Held by the play loop of a scored game for as long as it runs.
class PlaybackBarred {
  public:
    PlaybackBarred();
    ~PlaybackBarred();
    PlaybackBarred(const PlaybackBarred&) = delete;
    PlaybackBarred& operator=(const PlaybackBarred&) = delete;
};

}  // namespace riddle
