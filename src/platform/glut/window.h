// SPDX-License-Identifier: GPL-2.0-or-later
// The program's window: runs the game on its own thread against the window backend, shows
// the frame buffer and feeds the key queue, until the game ends or the window is closed.
#pragma once

namespace riddle {

// Returns the exit status: the game's, 0 after the window was closed, 2 without a display.
int run_in_window(void (*game)());

}  // namespace riddle
