// SPDX-License-Identifier: GPL-2.0-or-later
// One program at a time owns the saved games, wherever their files live.
#pragma once

namespace riddle {

// Makes this program the one writer of the saved games of the working directory, for its
// whole run, by the locks of lock_pair, and ends a commit that a program's end cut
// short. False when another copy of the game owns them, or when a lock cannot be had at all
// (a lock file that is not a file, a file system without locks): the player has been told so
// in one line, and the saved games must be left alone.
bool own_saved_games();

}  // namespace riddle
