// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <string_view>

#include "screen/board.h"
#include "screen/board_checks.h"
#include "screen/screen.h"
#include "support/fixture.h"

namespace riddle {
namespace {

using DecorationTest = HeadlessTest;

// The guide's frame lines in colour 2: horizontal (y, x from, x to), vertical (x, y from, y to).
struct Span {
    int at, from, to;
};
constexpr Span kHorizontal[] = {
    {272, 422, 487}, {288, 422, 487}, {304, 422, 487}, {320, 422, 487}, {336, 422, 487},
    {272, 494, 559}, {288, 494, 559}, {304, 494, 559}, {320, 494, 559}, {336, 494, 559},
    {272, 566, 631}, {288, 566, 631}, {304, 566, 631}, {320, 566, 631}, {336, 566, 631},
};
constexpr Span kVertical[] = {
    {422, 272, 336}, {487, 272, 336}, {494, 272, 336}, {559, 272, 336},
    {566, 272, 304}, {631, 272, 304}, {566, 320, 336}, {631, 320, 336},
};

// The pixels of the guide's frame lines, which lie over the top pixel rows of its texts.
bool on_guide_lines(int x, int y) {
    for (const Span& s : kHorizontal)
        if (y == s.at && x >= s.from && x <= s.to) return true;
    for (const Span& s : kVertical)
        if (x == s.at && y >= s.from && y <= s.to) return true;
    return false;
}

// The title in the black area left of the flat view.
TEST_F(DecorationTest, TitleWordsStandLeftOfTheFlatView) {
    DECORATE();
    EXPECT_TRUE(text_shown(17, 5, "3", 2));
    EXPECT_TRUE(text_shown(17, 9, "Geometric", 3));
    EXPECT_TRUE(text_shown(19, 11, "Twisting", 4));
    EXPECT_TRUE(text_shown(21, 13, "Riddle", 6));
}

// Each key of the play loop on the row of what it does: the cursor arrows (the font's arrow
// glyphs, not the control codes 28 to 31) beside the turn digit for the same direction and its
// name, the face-step digits with NEXT and PREV, and Esc.
TEST_F(DecorationTest, KeyGuideNamesTheKeysOfThePlayLoop) {
    DECORATE();
    EXPECT_TRUE(text_shown(17, 54, " Carsol ", 3, on_guide_lines));
    EXPECT_TRUE(text_shown(17, 63, "Twisting", 4, on_guide_lines));
    EXPECT_TRUE(text_shown(17, 72, " Plane  ", 5, on_guide_lines));
    const struct {
        int row;
        char arrow, digit;
        std::string_view direction;
    } kDirections[] = {
        {18, 24, '8', "UP"}, {19, 26, '6', "RIGHT"}, {20, 27, '4', "LEFT"}, {21, 25, '2', "DOWN"}};
    for (const auto& d : kDirections) {
        EXPECT_TRUE(text_shown(d.row, 57, std::string_view(&d.arrow, 1), 7, on_guide_lines));
        EXPECT_TRUE(text_shown(d.row, 63, std::string_view(&d.digit, 1), 4, on_guide_lines));
        EXPECT_TRUE(text_shown(d.row, 66, d.direction, 7, on_guide_lines));
    }
    EXPECT_TRUE(text_shown(18, 72, "9", 5, on_guide_lines));
    EXPECT_TRUE(text_shown(18, 74, " NEXT ", 7, on_guide_lines));
    EXPECT_TRUE(text_shown(19, 72, "7", 5, on_guide_lines));
    EXPECT_TRUE(text_shown(19, 74, " PREV ", 7, on_guide_lines));
    EXPECT_TRUE(text_shown(20, 72, "Play OFF", 6, on_guide_lines));
    EXPECT_TRUE(text_shown(21, 72, "  ESC  ", 6, on_guide_lines));
}

// Above the title and the guide only the twelve corner numbers are drawn, one digit each; below
// the guide nothing but its bottom edge (y 336).
TEST_F(DecorationTest, DrawsNothingElse) {
    DECORATE();
    int digit_cells = 0;
    for (int row = 1; row <= 16; ++row)
        for (int column = 1; column <= 80; ++column) {
            const int x = 8 * (column - 1), y = 16 * (row - 1);
            int colour = 0;
            for (int dy = 0; dy < 16; ++dy)
                for (int dx = 0; dx < 8; ++dx)
                    if (pixel(x + dx, y + dy) != 0) colour = pixel(x + dx, y + dy);
            if (colour == 0) continue;
            ++digit_cells;
            bool digit = false;
            for (char c = '1'; c <= '8' && !digit; ++c)
                digit = static_cast<bool>(text_shown(row, column, std::string_view(&c, 1), colour));
            EXPECT_TRUE(digit) << "cell " << row << "," << column;
        }
    EXPECT_EQ(digit_cells, 12);
    for (int y = 337; y < 480; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_EQ(pixel(x, y), 0) << x << "," << y;
}

// The frame lines are drawn after the texts, so they stay whole over the text cells.
TEST_F(DecorationTest, GuideLinesLieOverTheTextsInColourTwo) {
    set_color(12);
    DECORATE();
    for (const Span& s : kHorizontal)
        for (int x = s.from; x <= s.to; ++x) EXPECT_EQ(pixel(x, s.at), 2) << x << "," << s.at;
    for (const Span& s : kVertical)
        for (int y = s.from; y <= s.to; ++y) EXPECT_EQ(pixel(s.at, y), 2) << s.at << "," << y;
    EXPECT_EQ(pixel(566, 312), 0) << "Play OFF stands unframed";
    EXPECT_EQ(foreground_color(), 7);
}

TEST_F(DecorationTest, DrawingTwiceGivesTheSamePicture) {
    DECORATE();
    const auto once = save_screen();
    DECORATE();
    EXPECT_EQ(save_screen(), once);
}

}  // namespace
}  // namespace riddle
