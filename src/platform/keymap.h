// Keys of the PC keyboard and the BIOS codes they append to the key queue, with Shift, Ctrl
// and Alt. Both backends turn their key events into codes here.
#pragma once

#include <optional>
#include <string_view>

#include "platform/key_queue.h"

namespace riddle {

enum class Key {
    Character,  // a key that types `character` (letters, digits, punctuation, space, Latin-1)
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
// `character` is the byte the key types unmodified by Ctrl/Alt (with Shift applied).
std::optional<KeyStroke> bios_code(Key key, unsigned char character, Modifiers mods);

}  // namespace riddle
