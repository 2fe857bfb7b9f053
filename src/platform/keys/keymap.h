// SPDX-License-Identifier: GPL-2.0-or-later
// Keys of the PC keyboard and the BIOS codes they append to the key queue, with Shift, Ctrl
// and Alt. Every backend maps its own key events (X keysyms, DOM key names, Windows virtual
// keys, script names) to a KeyEvent and queues it here; none of them needs another's names.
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

// One key press, as a backend reports it.
struct KeyEvent {
    Key key = Key::Character;
    // For Key::Character: the Unicode code point of what the key types unmodified by Ctrl/Alt
    // (with Shift applied).
    char32_t character = 0;
    Modifiers mods;
};

// The keystroke the press appends in its modifier state, or none. A Key::Character press
// appends its character's code-page-437 byte, and nothing when it has none.
std::optional<KeyStroke> bios_code(const KeyEvent& event);

// Alt+Enter switches the window or page between full screen and a window; it appends nothing.
bool is_full_screen_toggle(const KeyEvent& event);

enum class Queued { NoCode, Yes, Dropped };

// Appends the keystroke of the press to the key queue: Queued::NoCode when the press appends
// nothing, Queued::Dropped when the queue was full.
Queued queue_key(const KeyEvent& event);

// The code-page-437 byte of the character with Unicode code point `code_point`, or none: ASCII
// (control characters included) is its own byte; accented letters, currency signs, Greek
// letters, box drawing and the other characters of code page 437 take their byte from 128 on.
std::optional<std::uint8_t> cp437_byte(char32_t code_point);
// The character that code page 437 byte `byte` shows (bytes below 128 as ASCII).
char32_t cp437_code_point(std::uint8_t byte);

}  // namespace riddle
