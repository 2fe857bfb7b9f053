// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/main_menu.h"

#include <array>
#include <string_view>

#include "screen/screen.h"
#include "ui/keyboard.h"
#include "ui/menu_frame.h"
#include "ui/options_screen.h"
#include "ui/records_entry.h"

namespace riddle {

namespace {

constexpr std::array<std::string_view, 4> kEntries = {" 1 :    N E W", " 2 : CONTINUATION",
                                                      " 3 :   CLEAN UP", " 4 :    E N D"};

// Prints entry `entry` (1..4) at its row in `colour`.
void print_entry(float entry, int colour) {
    const int i = round_even(entry);
    print_at(2 * i + 7, 30, kEntries[static_cast<std::size_t>(i - 1)], colour);
}

}  // namespace

void SENTAKU(float& L) {
    draw_menu_frame(217, 119, 376, 250);
    set_cursor_visible(false);
    for (int i = 1; i <= 4; ++i) print_entry(static_cast<float>(i), 7);

    L = 1;
    float previous = 2;
    bool first_pass = true;
    bool chosen = false;
    while (!chosen) {
        const std::string code = read_key();
        if (code == kKeyUp) {
            step_choice(L, previous, -1, 1, 4);
        } else if (code == kKeyDown) {
            step_choice(L, previous, 1, 1, 4);
        } else if (code == kKeyEnter) {
            chosen = true;
        } else if ((code == "o" || code == "O") && options_available()) {
            show_options();
        } else if ((code == "r" || code == "R") && records_available()) {
            show_records();
        }
        // A pass that read nothing leaves the picture as it is; skipping its redraw keeps an
        // idle menu from touching the frame.
        if (first_pass || !code.empty()) {
            print_entry(previous, 7);
            print_entry(L, 11);
            set_color(7);
        }
        first_pass = false;
    }
    clear_screen();
}

}  // namespace riddle
