// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/keys/x_keys.h"

#include <X11/X.h>
#include <X11/keysym.h>

#include <array>
#include <utility>

namespace riddle {

namespace {

constexpr std::array<std::pair<unsigned long, Key>, 27> kNamedKeys = {{
    {XK_Up, Key::Up},
    {XK_KP_Up, Key::Up},
    {XK_Down, Key::Down},
    {XK_KP_Down, Key::Down},
    {XK_Left, Key::Left},
    {XK_KP_Left, Key::Left},
    {XK_Right, Key::Right},
    {XK_KP_Right, Key::Right},
    {XK_Return, Key::Enter},
    {XK_KP_Enter, Key::Enter},
    {XK_Escape, Key::Esc},
    {XK_BackSpace, Key::Backspace},
    {XK_Tab, Key::Tab},
    {XK_ISO_Left_Tab, Key::Tab},
    {XK_KP_Tab, Key::Tab},
    {XK_Home, Key::Home},
    {XK_KP_Home, Key::Home},
    {XK_End, Key::End},
    {XK_KP_End, Key::End},
    {XK_Page_Up, Key::PageUp},
    {XK_KP_Page_Up, Key::PageUp},
    {XK_Page_Down, Key::PageDown},
    {XK_KP_Page_Down, Key::PageDown},
    {XK_Insert, Key::Insert},
    {XK_KP_Insert, Key::Insert},
    {XK_Delete, Key::Delete},
    {XK_KP_Delete, Key::Delete},
}};

// Keypad keys that type a character with Num Lock on (the digits are a range of their own).
constexpr std::array<std::pair<unsigned long, unsigned char>, 6> kKeypadCharacters = {{
    {XK_KP_Decimal, '.'},
    {XK_KP_Add, '+'},
    {XK_KP_Subtract, '-'},
    {XK_KP_Multiply, '*'},
    {XK_KP_Divide, '/'},
    {XK_KP_Space, ' '},
}};

constexpr unsigned long kUnicodeKeysyms = 0x1000000;

}  // namespace

std::optional<KeyEvent> x_key_event(unsigned long keysym, unsigned int state) {
    // Shift alone, not Caps Lock: Caps Lock already shows in the keysym of a letter.
    const Modifiers mods{(state & ShiftMask) != 0, (state & ControlMask) != 0,
                         (state & Mod1Mask) != 0};
    const auto character = [&](char32_t c) { return KeyEvent{Key::Character, c, mods}; };
    // Latin-1 keysyms are their code points; the others of Unicode are 0x1000000 above theirs.
    if ((keysym >= 0x20 && keysym <= 0x7e) || (keysym >= 0xa0 && keysym <= 0xff))
        return character(static_cast<char32_t>(keysym));
    if (keysym >= kUnicodeKeysyms + 0x100 && keysym <= kUnicodeKeysyms + 0x10ffff)
        return character(static_cast<char32_t>(keysym - kUnicodeKeysyms));
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9)
        return character(static_cast<char32_t>('0' + (keysym - XK_KP_0)));
    if (keysym >= XK_F1 && keysym <= XK_F12)
        return KeyEvent{static_cast<Key>(static_cast<int>(Key::F1) + (keysym - XK_F1)), 0, mods};
    for (const auto& [sym, key] : kNamedKeys)
        if (sym == keysym) return KeyEvent{key, 0, mods};
    for (const auto& [sym, c] : kKeypadCharacters)
        if (sym == keysym) return character(c);
    return std::nullopt;
}

}  // namespace riddle
