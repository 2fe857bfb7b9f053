// SPDX-License-Identifier: GPL-2.0-or-later
// Key names of riddle-replay scripts ("Up", "Enter", "F5", "shift+Up", "ctrl+2", "alt+x", "a",
// "space") turned into the keystroke the keyboard would append.
#pragma once

#include <optional>
#include <string_view>

#include "platform/key_queue.h"
#include "platform/keymap.h"

namespace riddle {

// A named key with its modifiers; for Key::Character, `character` has Shift applied.
struct KeyPress {
    Key key = Key::Character;
    unsigned char character = 0;
    Modifiers mods;
};

// The key a name stands for, or none when the name is unknown.
std::optional<KeyPress> parse_key_press(std::string_view name);

// The keystroke the named key appends, or none when the name is unknown or the key appends
// nothing in that modifier state.
std::optional<KeyStroke> parse_key_name(std::string_view name);

}  // namespace riddle
