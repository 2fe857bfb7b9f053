// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/help_screen.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "platform/keys/key_names.h"
#include "platform/settings/key_bindings.h"
#include "screen/screen.h"
#include "ui/menu_frame.h"
#include "ui/options_screen.h"
#include "ui/over_screen.h"

namespace riddle {

namespace {

constexpr int kHeadingRow = 4;
constexpr int kFirstKeyRow = 5;
// The key table in two halves side by side, each: the key, what it does, the player's own key.
constexpr std::array<int, 2> kHalfColumns = {5, 42};
constexpr int kDoesOffset = 10;
constexpr int kOwnOffset = 25;
constexpr std::size_t kOwnWidth = 12;

// The other keys and the pointer, below the table.
constexpr std::array<std::string_view, 5> kMoreLines = {
    "F1 F2 F3:      this help, the colour-vision aid on/off, the sound on/off",
    "Alt+Enter:     full screen or a window, on every screen",
    "Mouse, touch:  tap a cell: the star goes there; drag along a row or a",
    "               column: it turns; the wheel: the next or previous face",
    "Own keys:      the settings file (key_turn_left = j); the page: Set keys",
};

// "key_turn_right" reads "turn right".
std::string what_it_does(std::string_view setting) {
    std::string text(setting.substr(setting.find('_') + 1));
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

bool same(KeyStroke a, KeyStroke b) {
    return a.character == b.character && a.scan == b.scan;
}

void draw_help(const std::vector<HelpKey>& keys) {
    draw_over_frame();
    print_at(2, 37, "H E L P", kOverTitleColour);
    for (const int column : kHalfColumns) {
        print_at(kHeadingRow, column, "Key", kOverTitleColour);
        print_at(kHeadingRow, column + kDoesOffset, "Does", kOverTitleColour);
        print_at(kHeadingRow, column + kOwnOffset, "Own key", kOverTitleColour);
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const int row = kFirstKeyRow + static_cast<int>(i / 2);
        const int column = kHalfColumns[i % 2];
        print_at(row, column, keys[i].key, kOverKeyColour);
        print_at(row, column + kDoesOffset, keys[i].does, kOverTextColour);
        print_at(row, column + kOwnOffset, keys[i].own.substr(0, kOwnWidth), kOverKeyColour);
    }
    int row = kFirstKeyRow + static_cast<int>((keys.size() + 1) / 2) + 1;
    for (const std::string_view line : kMoreLines)
        print_at(row++, kHalfColumns[0], line, kOverTextColour);
    print_at(kBackRow, kHalfColumns[0],
             options_available() ? "O: the options. Any other key goes back." : kBackLine,
             kOverTitleColour);
}

}  // namespace

std::vector<HelpKey> help_keys() {
    std::vector<HelpKey> keys;
    for (const BindableKey& bindable : kBindableKeys) {
        HelpKey entry{std::string(bindable.name), what_it_does(bindable.setting), {}};
        const auto game_key = parse_key_name(bindable.name);
        for (const KeyBinding& binding : key_bindings())
            if (game_key && same(binding.to, *game_key)) entry.own = binding.name;
        keys.push_back(entry);
    }
    return keys;
}

void show_help() {
    const KeyStroke left = show_over_screen([] { draw_help(help_keys()); });
    if (options_available() && left.scan == 0 && (left.character == 'o' || left.character == 'O'))
        show_options();
}

}  // namespace riddle
