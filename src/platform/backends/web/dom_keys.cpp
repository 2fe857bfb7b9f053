// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/backends/web/dom_keys.h"

#include <array>
#include <utility>

#include "platform/keys/us_layout.h"
#include "platform/keys/utf8.h"

namespace riddle {

namespace {

// The keys the key map knows by name, by their `key` value. Keypad keys report the same
// values (with Num Lock on, the keypad's characters, handled as characters).
constexpr std::array<std::pair<std::string_view, Key>, 14> kNamedKeys = {{
    {"ArrowUp", Key::Up},
    {"ArrowDown", Key::Down},
    {"ArrowLeft", Key::Left},
    {"ArrowRight", Key::Right},
    {"Enter", Key::Enter},
    {"Escape", Key::Esc},
    {"Backspace", Key::Backspace},
    {"Tab", Key::Tab},
    {"Home", Key::Home},
    {"End", Key::End},
    {"PageUp", Key::PageUp},
    {"PageDown", Key::PageDown},
    {"Insert", Key::Insert},
    {"Delete", Key::Delete},
}};

// The Unicode code point of `key` when it is a single character, else none.
std::optional<char32_t> single_character(std::string_view key) {
    const auto characters = utf8_code_points(key);
    if (!characters || characters->size() != 1) return std::nullopt;
    return characters->front();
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

// Control characters (C0, DEL, C1) type nothing.
bool is_typed(char32_t c) {
    return (c >= 0x20 && c <= 0x7e) || c >= 0xa0;
}

}  // namespace

std::optional<KeyEvent> dom_key_event(std::string_view key, std::string_view code, Modifiers mods) {
    if (const auto c = single_character(key)) {
        const bool printable_ascii = *c >= 0x20 && *c <= 0x7e;
        const auto us_key = us_key_of_code(code, mods.shift);
        if ((mods.ctrl || mods.alt) && !printable_ascii && us_key)
            return KeyEvent{Key::Character, *us_key, mods};
        if (!is_typed(*c)) return std::nullopt;
        return KeyEvent{Key::Character, *c, mods};
    }
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F') {
        const int n = key.size() == 2 ? key[1] - '0' : (key[1] - '0') * 10 + (key[2] - '0');
        if (n < 1 || n > 12) return std::nullopt;
        return KeyEvent{static_cast<Key>(static_cast<int>(Key::F1) + n - 1), 0, mods};
    }
    for (const auto& [name, named] : kNamedKeys)
        if (name == key) return KeyEvent{named, 0, mods};
    return std::nullopt;
}

}  // namespace riddle
