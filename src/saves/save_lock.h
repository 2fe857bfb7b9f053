// SPDX-License-Identifier: GPL-2.0-or-later
// One program at a time owns the saved games of a directory.
#pragma once

namespace riddle {

// Makes this program the one writer of the saved games in the working directory, for its
// whole run, and finishes a commit there that a program's end cut short. False when another
// copy of the game owns them: the player has been told so, and the saved games must be left
// alone. Where the directory cannot be locked at all (a read-only directory, a file system
// without locks), the program goes on without the lock.
bool own_saved_games();

}  // namespace riddle
