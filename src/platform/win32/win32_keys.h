// Windows' key messages as keystrokes of the key queue. A key press (WM_KEYDOWN or
// WM_SYSKEYDOWN) is looked at first: a named key, a keypad key and a key pressed with Ctrl or Alt
// (but not both: that is AltGr) give their keystroke at once; any other key is left to the
// system's translation into a typed character (WM_CHAR), which gives its code-page-437 byte.
#pragma once

#include <optional>

#include "platform/key_queue.h"
#include "platform/keymap.h"

namespace riddle {

// What a key press gives.
struct KeyPress {
    // The key press is the program's: no character is to be made of it.
    bool handled = false;
    std::optional<KeyStroke> stroke;
};

// The key press of virtual key `vk` in the modifier state `mods`. `unmodified` is what the key
// types with Shift and Caps Lock as they are but without Ctrl and Alt (0 when it types nothing);
// it is asked only for a character key with Ctrl or Alt.
template <typename Unmodified>
KeyPress key_press(unsigned vk, Modifiers mods, Unmodified unmodified);

// The keystroke of a typed character (a whole code point, after WM_CHAR).
std::optional<KeyStroke> typed_character(char32_t character, bool shift);

// Whether the key press is Alt+Enter, which switches full screen on and off.
bool is_full_screen_toggle(unsigned vk, Modifiers mods);

// The part of key_press that needs no character: named and keypad keys, and the modifier keys
// themselves (handled, no keystroke); Alt+F4 is left to the system, which closes the window as
// everywhere on Windows. Nothing for a character key.
std::optional<KeyPress> named_key_press(unsigned vk, Modifiers mods);

template <typename Unmodified>
KeyPress key_press(unsigned vk, Modifiers mods, Unmodified unmodified) {
    if (const auto named = named_key_press(vk, mods)) return *named;
    if (mods.ctrl == mods.alt) return {};  // typed (AltGr is Ctrl+Alt)
    const char32_t c = unmodified();
    if (c == 0) return {true, std::nullopt};
    return {true, bios_code(Key::Character, c, mods)};
}

}  // namespace riddle
