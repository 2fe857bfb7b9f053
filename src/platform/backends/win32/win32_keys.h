// SPDX-License-Identifier: GPL-2.0-or-later
// Windows' key messages as the seam's key events. A key press (WM_KEYDOWN or WM_SYSKEYDOWN) is
// looked at first: a named key, a keypad key and a key pressed with Ctrl or Alt (but not both:
// that is AltGr) give their event at once; any other key is left to the system's translation
// into a typed character (WM_CHAR).
#pragma once

#include <optional>

#include "platform/keys/keymap.h"

namespace riddle {

// What a key press gives.
struct KeyPress {
    // The key press is the program's: no character or menu action is to be made of it.
    bool handled = false;
    std::optional<KeyEvent> event;
};

// The part of key_press that needs no character: named and keypad keys, and the modifier keys
// themselves (handled, no event); Alt+F4 is left to the system, which closes the window as
// everywhere on Windows. Nothing for a character key.
std::optional<KeyPress> named_key_press(unsigned vk, Modifiers mods);

// The key press of virtual key `vk` in the modifier state `mods`. `unmodified()` is what the key
// types with Shift and Caps Lock as they are but without Ctrl and Alt (0 when it types nothing);
// it is asked only for a character key with Ctrl or Alt.
template <typename Unmodified>
KeyPress key_press(unsigned vk, Modifiers mods, Unmodified unmodified) {
    if (const auto named = named_key_press(vk, mods)) return *named;
    if (mods.ctrl == mods.alt) return {};  // typed (AltGr is Ctrl+Alt)
    const char32_t c = unmodified();
    if (c == 0) return {true, std::nullopt};
    return {true, KeyEvent{Key::Character, c, mods}};
}

// The event of a typed character (a whole code point, after WM_CHAR); none for the control
// characters that keys handled as presses also type (Enter, Esc, Tab, Backspace).
std::optional<KeyEvent> typed_character(char32_t character, bool shift);

}  // namespace riddle
