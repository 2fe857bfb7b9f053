// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/menu_frame.h"

#include "core/state.h"
#include "screen/screen.h"

namespace riddle {

namespace {
constexpr int kFrameColour = 2;
}

void draw_menu_frame(int x1, int y1, int x2, int y2) {
    draw_box(0, 0, 633, 385, kFrameColour);
    draw_box(x1, y1, x2, y2, kFrameColour);
    paint_tiled(1, 1, PATTERN, kFrameColour);
}

void print_at(int row, int column, std::string_view text, int colour) {
    set_color(colour);
    set_text_pos(row, column);
    print_text(text);
}

void step_choice(float& value, float& previous, float delta, float low, float high) {
    previous = value;
    value = value + delta;
    if (value < low) value = high;
    if (value > high) value = low;
}

}  // namespace riddle
