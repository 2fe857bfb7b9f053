// SPDX-License-Identifier: GPL-2.0-or-later
// Keys of the PC keyboard and the BIOS codes they append to the key queue, with Shift, Ctrl
// and Alt. Both backends turn their key events into codes here.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/key_queue.h"

namespace riddle {

enum class Key {
    Character,  // a key that types `character` (letters, digits, punctuation, space, accents)
    Up,
    Down,
    Left,
    Right,
    Enter,
    Esc,
    Backspace,
    Tab,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Home,
    End,
    PageUp,
    PageDown,
    Insert,
    Delete,
};

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// The keystroke the key appends in this modifier state, or none. For Key::Character,
// `character` is the Unicode code point of what the key types unmodified by Ctrl/Alt (with
// Shift applied); it appends its code-page-437 byte, and nothing when it has none.
std::optional<KeyStroke> bios_code(Key key, char32_t character, Modifiers mods);

// The code-page-437 byte of the character with Unicode code point `code_point`, or none: ASCII
// (control characters included) is its own byte; accented letters, currency signs, Greek
// letters, box drawing and the other characters of code page 437 take their byte from 128 on.
std::optional<std::uint8_t> cp437_byte(char32_t code_point);

}  // namespace riddle
