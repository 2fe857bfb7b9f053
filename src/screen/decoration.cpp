// SPDX-License-Identifier: GPL-2.0-or-later
#include <string_view>

#include "screen/board.h"
#include "screen/screen.h"

namespace riddle {

namespace {

struct Print {
    int row, column, colour;
    std::string_view text;
};

// The title words, the corner numbers of both isometric views and the key guide, in drawing
// order. The arrows are the font's arrow glyphs 24 (up), 26 (right), 27 (left), 25 (down).
constexpr Print kPrints[37] = {
    {17, 5, 2, "3"},         {17, 9, 3, "Geometric"}, {19, 11, 4, "Twisting"},
    {21, 13, 6, "Riddle"},   {2, 20, 10, "2"},        {2, 54, 10, "2"},
    {5, 70, 9, "1"},         {5, 10, 9, "1"},         {5, 35, 11, "3"},
    {5, 45, 11, "3"},        {10, 70, 12, "5"},       {10, 10, 12, "5"},
    {10, 45, 13, "7"},       {10, 35, 13, "7"},       {13, 18, 14, "8"},
    {13, 54, 14, "8"},       {17, 54, 3, " Carsol "}, {17, 63, 4, "Twisting"},
    {17, 72, 5, " Plane  "}, {18, 63, 4, "8"},        {19, 63, 4, "6"},
    {20, 63, 4, "4"},        {21, 63, 4, "2"},        {18, 72, 5, "9"},
    {19, 72, 5, "7"},        {20, 72, 6, "Play OFF"}, {21, 72, 6, "  ESC  "},
    {18, 57, 7, "\x18"},     {19, 57, 7, "\x1a"},     {20, 57, 7, "\x1b"},
    {21, 57, 7, "\x19"},     {18, 66, 7, "UP"},       {19, 66, 7, "RIGHT"},
    {20, 66, 7, "LEFT"},     {21, 66, 7, "DOWN"},     {18, 74, 7, " NEXT "},
    {19, 74, 7, " PREV "},
};

struct Shape {
    bool box;
    int x1, y1, x2, y2;
};

// The guide's frames and row separators, drawn over the texts so that they stay visible.
constexpr Shape kGuideShapes[11] = {
    {true, 422, 272, 487, 336},  {false, 422, 288, 487, 288}, {false, 422, 304, 487, 304},
    {false, 422, 320, 487, 320}, {true, 494, 272, 559, 336},  {false, 494, 288, 559, 288},
    {false, 494, 304, 559, 304}, {false, 494, 320, 559, 320}, {true, 566, 272, 631, 304},
    {false, 566, 288, 631, 288}, {true, 566, 320, 631, 336},
};

}  // namespace

void DECORATE() {
    for (const Print& p : kPrints) {
        set_color(p.colour);
        set_text_pos(p.row, p.column);
        print_text(p.text);
    }
    for (const Shape& s : kGuideShapes) {
        if (s.box) {
            draw_box(s.x1, s.y1, s.x2, s.y2, 2);
        } else {
            draw_line(s.x1, s.y1, s.x2, s.y2, 2);
        }
    }
}

}  // namespace riddle
