// SPDX-License-Identifier: GPL-2.0-or-later
// Key presses of the X window system (keysym and modifier state of the event) turned into the
// keystrokes of the key map. The window backend learns the keysym of each key event, so a
// key is known by what it is, not by the control byte Xlib makes of it with Ctrl held.
#pragma once

#include <optional>

#include "platform/key_queue.h"

namespace riddle {

// The keystroke a key press appends, or none (modifier keys, keys without a code).
std::optional<KeyStroke> x_key_stroke(unsigned long keysym, unsigned int state);

// Alt+Enter switches the window between full screen and a window; it appends nothing.
bool is_full_screen_toggle(unsigned long keysym, unsigned int state);

}  // namespace riddle
