// SPDX-License-Identifier: GPL-2.0-or-later
// What a key pressed in a window does, the same on every backend: Alt+Enter switches the
// window's full screen, F2 and F3 switch the player's choices, every other key goes to the key
// queue. The backend carries out what concerns its window (full screen, a repaint in the new
// palette, waking the game).
#pragma once

#include "platform/keys/keymap.h"
#include "platform/settings/settings.h"

namespace riddle {

enum class KeyOutcome {
    Unknown,     // the press makes no keystroke
    FullScreen,  // the window is to switch full screen
    ColourAid,   // F2: the colour-vision aid
    Mute,        // F3: the mute of the tone
    Queued,
    Dropped,  // the key queue was full
};

// Handles the press `event`. With a settings store, a choice key switches its choice and the
// store remembers it; without one (the page, whose own buttons switch the choices) it is only
// reported.
KeyOutcome dispatch_key(const KeyEvent& event, SettingsStore* store);

}  // namespace riddle
