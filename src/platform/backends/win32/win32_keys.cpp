// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/backends/win32/win32_keys.h"

#include <windows.h>

#include <array>
#include <utility>

namespace riddle {

namespace {

// Turns Windows virtual-key codes and typed characters into the game's key events. named_key_press
// goes through its ranges and tables in turn and returns the first match; a code found in none of
// them gives nothing, which lets key_press go on to treat it as a character key. typed_character
// handles what the system's translation delivers afterwards.
constexpr std::array<std::pair<unsigned, Key>, 14> kNamedKeys = {{
    {VK_UP, Key::Up},
    {VK_DOWN, Key::Down},
    {VK_LEFT, Key::Left},
    {VK_RIGHT, Key::Right},
    {VK_RETURN, Key::Enter},
    {VK_ESCAPE, Key::Esc},
    {VK_BACK, Key::Backspace},
    {VK_TAB, Key::Tab},
    {VK_HOME, Key::Home},
    {VK_END, Key::End},
    {VK_PRIOR, Key::PageUp},
    {VK_NEXT, Key::PageDown},
    {VK_INSERT, Key::Insert},
    {VK_DELETE, Key::Delete},
}};

// Keypad keys that type a character with Num Lock on (the digits are a range of their own).
// With Num Lock off the keypad sends the named keys above.
constexpr std::array<std::pair<unsigned, char>, 5> kKeypadCharacters = {{
    {VK_DECIMAL, '.'},
    {VK_ADD, '+'},
    {VK_SUBTRACT, '-'},
    {VK_MULTIPLY, '*'},
    {VK_DIVIDE, '/'},
}};

constexpr std::array<unsigned, 14> kModifierKeys = {
    VK_SHIFT, VK_CONTROL, VK_MENU,    VK_LSHIFT,  VK_RSHIFT, VK_LCONTROL, VK_RCONTROL,
    VK_LMENU, VK_RMENU,   VK_CAPITAL, VK_NUMLOCK, VK_SCROLL, VK_LWIN,     VK_RWIN,
};

KeyPress stroke_of(Key key, char32_t character, Modifiers mods) {
    return {true, KeyEvent{key, character, mods}};
}

}  // namespace

std::optional<KeyPress> named_key_press(unsigned vk, Modifiers mods) {
    // Must come before the function-key range, which would claim F4. The default KeyPress is still
    // a result, with handled false, so key_press stops here too.
    if (vk == VK_F4 && mods.alt) return KeyPress{};
    // Relies on the Key values from F1 to F12 being consecutive: VK_F5 is 4 past VK_F1 and gives
    // the value 4 past Key::F1.
    if (vk >= VK_F1 && vk <= VK_F12)
        return stroke_of(static_cast<Key>(static_cast<int>(Key::F1) + (vk - VK_F1)), 0, mods);
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
        return stroke_of(Key::Character, static_cast<char32_t>('0' + (vk - VK_NUMPAD0)), mods);
    for (const auto& [code, key] : kNamedKeys)
        if (code == vk) return stroke_of(key, 0, mods);
    for (const auto& [code, c] : kKeypadCharacters)
        if (code == vk) return stroke_of(Key::Character, static_cast<char32_t>(c), mods);
    for (const unsigned code : kModifierKeys)
        if (code == vk) return KeyPress{true, std::nullopt};
    return std::nullopt;
}

std::optional<KeyEvent> typed_character(char32_t character, bool shift) {
    if (character < 0x20 || character == 0x7f) return std::nullopt;
    // Ctrl and Alt are reported as up, so a character typed with AltGr arrives as a plain one.
    return KeyEvent{Key::Character, character, Modifiers{shift, false, false}};
}

}  // namespace riddle
