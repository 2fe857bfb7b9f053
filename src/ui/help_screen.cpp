// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/help_screen.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/keys/key_names.h"
#include "platform/settings/key_bindings.h"
#include "screen/screen.h"
#include "ui/menu_frame.h"
#include "ui/options_screen.h"
#include "ui/over_screen.h"
#include "ui/records_entry.h"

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
    "Own keys:      the options (O): Enter gives one, Delete clears it",
};

// The last line: the screens help leads to, and that any other key goes back.
std::string back_line() {
    std::string line;
    if (options_available()) line += "O: the options. ";
    if (records_available()) line += "R: the records. ";
    return line.empty() ? std::string(kBackLine) : line + "Any other key goes back.";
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
    print_at(kBackRow, kHalfColumns[0], back_line(), kOverTitleColour);
}

}  // namespace

std::vector<HelpKey> help_keys() {
    std::vector<HelpKey> keys;
    keys.reserve(kBindableKeys.size());
    for (const BindableKey& bindable : kBindableKeys)
        keys.push_back({std::string(bindable.name), what_it_does(bindable), own_key(bindable)});
    return keys;
}

void show_help() {
    const KeyStroke left = show_over_screen([] { draw_help(help_keys()); });
    if (left.scan != 0) return;
    if (options_available() && (left.character == 'o' || left.character == 'O')) show_options();
    if (records_available() && (left.character == 'r' || left.character == 'R')) show_records();
}

}  // namespace riddle
