// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/dom_keys.h"

#include <X11/X.h>
#include <X11/keysym.h>

#include <array>
#include <utility>

#include "platform/us_layout.h"
#include "platform/x_keys.h"

namespace riddle {

namespace {

// The keys the key map knows by name, by their `key` value. Keypad keys report the same
// values (with Num Lock on, the keypad's characters, handled as characters).
constexpr std::array<std::pair<std::string_view, unsigned long>, 14> kNamedKeys = {{
    {"ArrowUp", XK_Up},
    {"ArrowDown", XK_Down},
    {"ArrowLeft", XK_Left},
    {"ArrowRight", XK_Right},
    {"Enter", XK_Return},
    {"Escape", XK_Escape},
    {"Backspace", XK_BackSpace},
    {"Tab", XK_Tab},
    {"Home", XK_Home},
    {"End", XK_End},
    {"PageUp", XK_Page_Up},
    {"PageDown", XK_Page_Down},
    {"Insert", XK_Insert},
    {"Delete", XK_Delete},
}};

// The Unicode code point of `key` when it is a single character, else none.
std::optional<char32_t> single_character(std::string_view key) {
    if (key.empty()) return std::nullopt;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(key[i]); };
    if (key.size() == 1 && byte(0) < 0x80) return byte(0);
    if (key.size() == 2 && (byte(0) & 0xe0) == 0xc0 && (byte(1) & 0xc0) == 0x80)
        return static_cast<char32_t>((byte(0) & 0x1f) << 6 | (byte(1) & 0x3f));
    if (key.size() == 3 && (byte(0) & 0xf0) == 0xe0)
        return static_cast<char32_t>((byte(0) & 0x0f) << 12 | (byte(1) & 0x3f) << 6 |
                                     (byte(2) & 0x3f));
    return std::nullopt;
}

// With Ctrl or Alt held some systems report another character (macOS: Option+A types "å"):
// the physical key of the US layout then says which key it was.
std::optional<unsigned char> us_key_of_code(std::string_view code, bool shift) {
    unsigned char c = 0;
    if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z')
        c = static_cast<unsigned char>(code[3] - 'A' + 'a');
    else if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9')
        c = static_cast<unsigned char>(code[5]);
    else
        return std::nullopt;
    return shift ? us_layout::shifted(c) : c;
}

bool is_latin1(char32_t c) {
    return (c >= 0x20 && c <= 0x7e) || (c >= 0xa0 && c <= 0xff);
}

}  // namespace

DomPress dom_press(std::string_view key, std::string_view code, Modifiers mods) {
    DomPress press;
    press.state =
        (mods.shift ? ShiftMask : 0U) | (mods.ctrl ? ControlMask : 0U) | (mods.alt ? Mod1Mask : 0U);
    if (const auto c = single_character(key)) {
        const bool printable_ascii = *c >= 0x20 && *c <= 0x7e;
        const auto us_key = us_key_of_code(code, mods.shift);
        if ((mods.ctrl || mods.alt) && !printable_ascii && us_key)
            press.keysym = *us_key;
        else
            press.keysym = is_latin1(*c) ? *c : 0x1000000 + *c;  // X's keysyms for Unicode
        return press;
    }
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F') {
        const int n = key.size() == 2 ? key[1] - '0' : (key[1] - '0') * 10 + (key[2] - '0');
        if (n >= 1 && n <= 12) press.keysym = XK_F1 + static_cast<unsigned long>(n - 1);
        return press;
    }
    for (const auto& [name, sym] : kNamedKeys)
        if (name == key) press.keysym = sym;
    return press;
}

std::optional<KeyStroke> dom_key_stroke(std::string_view key, std::string_view code,
                                        Modifiers mods) {
    const DomPress press = dom_press(key, code, mods);
    if (press.keysym == 0) return std::nullopt;
    return x_key_stroke(press.keysym, press.state);
}

bool dom_full_screen_toggle(std::string_view key, std::string_view code, Modifiers mods) {
    const DomPress press = dom_press(key, code, mods);
    return is_full_screen_toggle(press.keysym, press.state);
}

}  // namespace riddle
