// SPDX-License-Identifier: GPL-2.0-or-later
// The program's window: runs the game on its own thread against the window backend, shows
// the frame buffer and feeds the key queue, until the game ends or the window is closed.
#pragma once

#include "platform/settings/settings.h"

namespace riddle {

// F2 and F3 switch the colour-vision aid and the mute (platform/settings/player_choices.h),
// remembered in `store`. Returns the exit status: the game's, 0 after the window was closed, 2
// without a display.
int run_in_window(void (*game)(), SettingsStore& store);

}  // namespace riddle
