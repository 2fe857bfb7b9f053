// SPDX-License-Identifier: GPL-2.0-or-later
// Key presses of the X window system (keysym and modifier state of the event) as key events.
// The window backend learns the keysym of each key event, so a key is known by what it is,
// not by the control byte Xlib makes of it with Ctrl held.
#pragma once

#include <optional>

#include "platform/keys/keymap.h"

namespace riddle {

// The key event of a key press, or none (modifier keys, keys the game does not know).
std::optional<KeyEvent> x_key_event(unsigned long keysym, unsigned int state);

}  // namespace riddle
