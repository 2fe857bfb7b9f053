// SPDX-License-Identifier: GPL-2.0-or-later
// What a key pressed in a desktop window does, the same in each of them: Alt+Enter switches full
// screen, F2 and F3 the player's choices (remembered in the settings, and told for a few seconds
// in the window's title), every other key goes to the key queue and wakes the game.
#pragma once

#include <optional>

#include "platform/desktop/desktop_platform.h"
#include "platform/keys/keymap.h"
#include "platform/settings/settings.h"
#include "platform/title_status.h"

namespace riddle {

// The window's title.
inline constexpr const char* kWindowTitle = "3 Geometric Twisting Riddle";

// What the window itself has to do after a key.
enum class WindowKeyAction { Nothing, ToggleFullScreen, ShowInNewPalette };

// Handles the key of X keysym `keysym` in X modifier state `state`; a choice switched shows its
// notice in `title`.
WindowKeyAction press_window_key(unsigned long keysym, unsigned int state, SettingsStore& store,
                                 DesktopPlatform& backend, TitleClock& title);

}  // namespace riddle
