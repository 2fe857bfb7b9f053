// SPDX-License-Identifier: GPL-2.0-or-later
// The program's window: runs the game on its own thread against the Windows backend, shows the
// frames it hands over and feeds the key queue, until the game ends. Closing the window, logging
// off and shutting down ask the game to quit (a scored game is saved first).
#pragma once

#include "platform/settings/settings.h"

namespace riddle {

// F2 and F3 switch the colour-vision aid and the mute (platform/settings/player_choices.h),
// remembered in `settings`. Returns the exit status: the game's, 0 after the window was closed, 1
// when no window could be made.
int run_in_window(void (*game)(), SettingsStore& settings);

}  // namespace riddle
