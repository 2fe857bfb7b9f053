// SPDX-License-Identifier: GPL-2.0-or-later
// Key presses of a web page (the `key` and `code` of a keydown event and its modifiers) turned
// into the keystrokes of the key map. Each press is first named by the X keysym the desktop
// window would see for it, then looked up exactly as the desktop does, so both agree.
#pragma once

#include <optional>
#include <string_view>

#include "platform/keymap.h"

namespace riddle {

// The X keysym and modifier state the desktop would report for this press; keysym 0 when the
// press names no key (a modifier key, a dead key, an empty `key`).
struct DomPress {
    unsigned long keysym = 0;
    unsigned int state = 0;
};
DomPress dom_press(std::string_view key, std::string_view code, Modifiers mods);

// The keystroke a keydown appends, or none.
std::optional<KeyStroke> dom_key_stroke(std::string_view key, std::string_view code,
                                        Modifiers mods);

// Alt+Enter switches the page between full screen and a window; it appends nothing.
bool dom_full_screen_toggle(std::string_view key, std::string_view code, Modifiers mods);

}  // namespace riddle
