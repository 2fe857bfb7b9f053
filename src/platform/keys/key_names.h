// SPDX-License-Identifier: GPL-2.0-or-later
// Key names of riddle-replay scripts ("Up", "Enter", "F5", "shift+Up", "ctrl+2", "alt+x", "a",
// "space") as key events, and the keystroke the keyboard would append for them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/key_queue.h"
#include "platform/keys/keymap.h"

namespace riddle {

// The key event a name stands for (a character with Shift applied), or none when the name is
// unknown.
std::optional<KeyEvent> parse_key_press(std::string_view name);

// The keystroke the named key appends, or none when the name is unknown or the key appends
// nothing in that modifier state.
std::optional<KeyStroke> parse_key_name(std::string_view name);

// A name that parse_key_name reads as `k` ("j", "space", "F5", "ctrl+2"), or none when no
// named key appends it.
std::optional<std::string> key_stroke_name(KeyStroke k);

}  // namespace riddle
