#include "ui/settings.h"

#include <array>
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

// Division value n (2..10) on row 10.
void print_division(float value, int colour) {
    const int n = round_even(value);
    if (n == 10) {
        print_at(kDivisionRow, 70, "10", colour);
    } else {
        print_at(kDivisionRow, 4 * n + 30, std::string(" ") + static_cast<char>('0' + n), colour);
    }
}

// Difficulty value d (0..5) on row 12; 0 is the exercise mode.
void print_difficulty(float value, int colour) {
    const int d = round_even(value);
    if (d == 0) {
        print_at(kDifficultyRow, 30, "exercise", colour);
    } else {
        print_at(kDifficultyRow, 8 * d + 30, std::string(" ") + static_cast<char>('0' + d), colour);
    }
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
        if (code == kKeyUp) {
            previous_row = row;
            row = row - 1;
            if (row == 0) row = 2;
        } else if (code == kKeyDown) {
            previous_row = row;
            row = row + 1;
            if (row == 3) row = 1;
        } else if (code == kKeyLeft) {
            if (row == 1) {
                previous_division = CAT;
                CAT = CAT - 1;
                if (CAT == 1) CAT = 10;
            } else {
                previous_difficulty = NANI;
                NANI = NANI - 1;
                if (NANI < 0) NANI = 5;
            }
        } else if (code == kKeyRight) {
            if (row == 1) {
                previous_division = CAT;
                CAT = CAT + 1;
                if (CAT == 11) CAT = 2;
            } else {
                previous_difficulty = NANI;
                NANI = NANI + 1;
                if (NANI == 6) NANI = 0;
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
