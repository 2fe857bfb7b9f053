// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/board.h"
#include "screen/screen.h"

namespace riddle {

namespace {

struct Box {
    int x1, y1, x2, y2;
};

// Frames of the character cells that take the isometric views' corner numbers.
constexpr Box kLabelBoxes[12] = {
    {150, 15, 167, 32},   {70, 63, 87, 80},     {270, 63, 287, 80},   {350, 63, 367, 80},
    {550, 63, 567, 80},   {422, 191, 439, 208}, {70, 143, 87, 160},   {270, 143, 287, 160},
    {134, 191, 151, 208}, {422, 15, 439, 32},   {350, 143, 367, 160}, {550, 143, 567, 160},
};

// Draws the n+1 parallel lines of one group (xa, ya, xb, yb, xc, yc): the segment a-b, moved
// step by step towards c. The end points advance by repeated single-precision addition.
void draw_line_group(const float* group, float n, int count) {
    const float step_x = (group[4] - group[0]) / n;
    const float step_y = (group[5] - group[1]) / n;
    float x1 = group[0], y1 = group[1], x2 = group[2], y2 = group[3];
    for (int i = 0; i < count; ++i) {
        draw_line(x1, y1, x2, y2, 0);
        x1 += step_x;
        y1 += step_y;
        x2 += step_x;
        y2 += step_y;
    }
}

}  // namespace

void SYOKILAIN(float (&P1)[85], float& n, float& SE) {
    int groups = 12;
    if (SE == 1) {
        draw_box(260, 240, 380, 360, 3);
        paint_area(270, 250, 7, 3);
        for (const Box& b : kLabelBoxes) draw_box(b.x1, b.y1, b.x2, b.y2, 2);
        groups = 14;
    }
    draw_box(0, 0, 639, 220, 2);
    paint_area(50, 30, 7, 2);
    const int lines = round_even(n) + 1;
    for (int g = 0; g < groups; ++g) draw_line_group(&P1[6 * g], n, lines);
}

}  // namespace riddle
