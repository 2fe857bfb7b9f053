// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/keys/key_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

#include "platform/keys/us_layout.h"

namespace riddle {

namespace {

constexpr std::array<std::pair<std::string_view, Key>, 26> kNamedKeys = {{
    {"up", Key::Up},
    {"down", Key::Down},
    {"left", Key::Left},
    {"right", Key::Right},
    {"enter", Key::Enter},
    {"esc", Key::Esc},
    {"backspace", Key::Backspace},
    {"tab", Key::Tab},
    {"f1", Key::F1},
    {"f2", Key::F2},
    {"f3", Key::F3},
    {"f4", Key::F4},
    {"f5", Key::F5},
    {"f6", Key::F6},
    {"f7", Key::F7},
    {"f8", Key::F8},
    {"f9", Key::F9},
    {"f10", Key::F10},
    {"f11", Key::F11},
    {"f12", Key::F12},
    {"home", Key::Home},
    {"end", Key::End},
    {"pgup", Key::PageUp},
    {"pgdn", Key::PageDown},
    {"insert", Key::Insert},
    {"delete", Key::Delete},
}};

bool same_ignoring_case(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Removes a leading "PREFIX+" (any case) from `name`; true when it was there.
bool take_prefix(std::string_view& name, std::string_view prefix) {
    if (name.size() <= prefix.size() + 1 || name[prefix.size()] != '+' ||
        !same_ignoring_case(name.substr(0, prefix.size()), prefix))
        return false;
    name.remove_prefix(prefix.size() + 1);
    return true;
}

}  // namespace

std::optional<KeyEvent> parse_key_press(std::string_view name) {
    KeyEvent press;
    for (;;) {
        if (take_prefix(name, "shift"))
            press.mods.shift = true;
        else if (take_prefix(name, "ctrl"))
            press.mods.ctrl = true;
        else if (take_prefix(name, "alt"))
            press.mods.alt = true;
        else
            break;
    }
    if (name.size() == 1 && std::isprint(static_cast<unsigned char>(name[0])) && name[0] != ' ') {
        const auto c = static_cast<unsigned char>(name[0]);
        press.character = press.mods.shift ? us_layout::shifted(c) : c;
        return press;
    }
    if (same_ignoring_case(name, "space")) {
        press.character = ' ';
        return press;
    }
    for (const auto& [key_name, key] : kNamedKeys) {
        if (same_ignoring_case(name, key_name)) {
            press.key = key;
            return press;
        }
    }
    return std::nullopt;
}

std::optional<KeyStroke> parse_key_name(std::string_view name) {
    const auto press = parse_key_press(name);
    if (!press) return std::nullopt;
    return bios_code(*press);
}

std::optional<std::string> key_stroke_name(KeyStroke k) {
    const auto names_k = [&k](const std::string& name) {
        const auto stroke = parse_key_name(name);
        return stroke && stroke->character == k.character && stroke->scan == k.scan;
    };
    // A printable character is named by itself (a capital letter too: Shift is applied).
    if (k.character > ' ' && k.character < 0x7f) {
        const std::string name(1, static_cast<char>(k.character));
        if (names_k(name)) return name;
    }
    if (names_k("space")) return "space";
    for (const std::string_view prefix : {"", "shift+", "ctrl+", "alt+"}) {
        for (const auto& entry : kNamedKeys) {
            std::string key_name(entry.first);
            key_name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key_name[0])));
            const std::string name = std::string(prefix) + key_name;
            if (names_k(name)) return name;
        }
        if (prefix.empty()) continue;
        for (char c = '0'; c <= 'z'; ++c) {
            if (!std::isalnum(static_cast<unsigned char>(c)) || std::isupper(c)) continue;
            const std::string name = std::string(prefix) + c;
            if (names_k(name)) return name;
        }
    }
    return std::nullopt;
}

}  // namespace riddle
