// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/new_game_screen.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "screen/screen.h"
#include "ui/keyboard.h"
#include "ui/menu_frame.h"

namespace riddle {

namespace {

constexpr std::array<std::string_view, 2> kLabels = {" 1: Number of a division", " 2: Difficulty"};
constexpr int kDivisionRow = 10;
constexpr int kDifficultyRow = 12;

// Row label `row` (1 or 2).
void print_label(float row, int colour) {
    const int y = round_even(row);
    print_at(2 * y + 8, 8, kLabels[static_cast<std::size_t>(y - 1)], colour);
}

// A value 1..10 in two columns: a blank before a single digit.
std::string two_columns(int value) {
    char text[12];
    std::snprintf(text, sizeof text, "%2d", value);
    return text;
}

// Division value n (2..10) on row 10, at column 4n + 30.
void print_division(float value, int colour) {
    const int n = round_even(value);
    print_at(kDivisionRow, 4 * n + 30, two_columns(n), colour);
}

// Difficulty value d (0..5) on row 12, at column 8d + 30; 0 is the exercise mode.
void print_difficulty(float value, int colour) {
    const int d = round_even(value);
    print_at(kDifficultyRow, 8 * d + 30, d == 0 ? "exercise" : two_columns(d), colour);
}

}  // namespace

void SENTAKU2(float& CAT, float& NANI, std::int16_t& MDRI) {
    clear_screen();
    draw_menu_frame(41, 129, 593, 208);
    set_cursor_visible(false);
    print_label(1, 7);
    print_label(2, 7);
    for (int n = 2; n <= 10; ++n) print_division(static_cast<float>(n), 7);
    for (int d = 0; d <= 5; ++d) print_difficulty(static_cast<float>(d), 7);

    float row = 1;
    float previous_row = 2;
    CAT = 2;
    float previous_division = 3;
    NANI = 0;
    float previous_difficulty = 1;
    bool first_pass = true;
    bool done = false;
    while (!done) {
        const std::string code = read_key();
        if (code == kKeyUp || code == kKeyDown) {
            step_choice(row, previous_row, code == kKeyUp ? -1 : 1, 1, 2);
        } else if (code == kKeyLeft || code == kKeyRight) {
            const float delta = code == kKeyLeft ? -1 : 1;
            if (row == 1) {
                step_choice(CAT, previous_division, delta, 2, 10);
            } else {
                step_choice(NANI, previous_difficulty, delta, 0, 5);
            }
        } else if (code == kKeyEnter) {
            done = true;
        } else if (code == kKeyEsc) {
            clear_screen();
            MDRI = 1;
            done = true;
        }
        // A pass that read nothing leaves the picture as it is; skipping its redraw keeps an
        // idle screen from touching the frame.
        if (first_pass || !code.empty()) {
            print_label(previous_row, 7);
            print_division(previous_division, 7);
            print_difficulty(previous_difficulty, 7);
            print_label(row, 11);
            print_division(CAT, 14);
            print_difficulty(NANI, 14);
            set_color(7);
        }
        first_pass = false;
    }
    clear_screen();
}

}  // namespace riddle
