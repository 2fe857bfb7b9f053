// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/messages.h"

#include "platform/failure.h"
#include "screen/screen.h"
#include "ui/clock.h"
#include "ui/keyboard.h"
#include "ui/menu_frame.h"

namespace riddle {

namespace {

// A hexagon outline in colour 6, drawn corner to corner, `dx` pixels right of the left one.
void draw_hexagon(int dx) {
    constexpr int kCorners[7][2] = {{100, 80},  {180, 40},  {260, 80}, {260, 160},
                                    {180, 200}, {100, 160}, {100, 80}};
    for (int i = 0; i < 6; ++i) {
        draw_line(kCorners[i][0] + dx, kCorners[i][1], kCorners[i + 1][0] + dx, kCorners[i + 1][1],
                  6);
    }
}

}  // namespace

void OMEDETOU() {
    clear_screen(ClearMode::Text);
    draw_hexagon(0);
    draw_hexagon(280);
    draw_box(0, 0, 639, 220, 6);
    paint_area(180, 50, 4, 6);
    paint_area(460, 50, 4, 6);
    paint_area(1, 1, 5, 6);

    set_view(0, 222, 639, 399);
    clear_screen(ClearMode::Graphics);
    int colour = 1;
    for (int k = 0; k <= 29; ++k) {
        draw_box(1 + 2 * k, 1 + 2 * k, 638 - 2 * k, 176 - 2 * k, colour);
        colour = colour + 1;
        if (colour == 8) colour = 1;
    }
    print_at(19, 26, "C O N G R A T U L A T I O N S !", 6);
    print_at(21, 30, "P U S H   A N Y   K E Y", 6);
    set_color(7);
    reset_view();
}

void SIBARAKU() {
    clear_screen();
    draw_menu_frame(90, 145, 543, 192);
    set_text_pos(11, 28);
    print_text("  Wait for a while.  ");
}

void ENDDISP() {
    clear_screen();
    print_at(12, 15, "    -----   You must be tired.   -----    ", 11);
    set_color(7);
    // Every saved-game file is closed by the routine that opened it, so none is open here.
    clear_text_row(30);
    set_text_pos(30, 1);
    print_text("Press any key to continue", false);
    await_key_after_flush();
    throw ProgramExit{0};
}

void show_notice(int row, int column, std::string_view text, int counts) {
    clear_screen();
    set_text_pos(row, column);
    print_text(text);
    counted_pause(counts);
    clear_screen();
}

}  // namespace riddle
