// SPDX-License-Identifier: GPL-2.0-or-later
#include <string>
#include <vector>

#include "platform/failure.h"
#include "screen/font.h"
#include "screen/raster_checks.h"
#include "screen/screen.h"
#include "support/fixture.h"
#include "support/text_cells.h"

namespace riddle {
namespace {

using TextTest = HeadlessTest;

TEST_F(TextTest, GlyphOverwritesItsWholeCell) {
    restore_screen(uniform_screen(9));
    set_color(14);
    set_text_pos(18, 63);
    print_text("8");
    EXPECT_TRUE(cell_shows(18, 63, '8', 14));
    EXPECT_EQ(count_of_colour(9), 640 * 480 - 8 * 16);  // x 496-503, y 272-287 only
    EXPECT_EQ(pixel(495, 272), 9);
    EXPECT_EQ(pixel(504, 287), 9);
    EXPECT_EQ(pixel(496, 271), 9);
    EXPECT_EQ(pixel(503, 288), 9);
    EXPECT_EQ(text_row(), 19);
    EXPECT_EQ(text_column(), 1);
}

TEST_F(TextTest, EveryByteHasItsCodePageGlyph) {
    set_text_pos(1, 1);
    print_text(std::string("\x18\x19\x1a\x1b\xdb\xc9", 6));
    const unsigned char bytes[] = {24, 25, 26, 27, 219, 201};
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(cell_shows(1, 1 + i, bytes[i], 15));
}

struct WrapCase {
    int row, column, length;
    int first_row, first_column;  // where the first byte lands
    int last_row, last_column;    // where the last byte lands
    int end_row;                  // the cursor's row afterwards (column 1)
};

TEST_F(TextTest, LongTextsWrapAtColumn80) {
    const std::vector<WrapCase> cases = {
        {1, 1, 80, 1, 1, 1, 80, 2},   // fills the row exactly
        {1, 1, 82, 1, 1, 2, 2, 3},    // wraps to the next row
        {1, 79, 2, 1, 79, 1, 80, 2},  // just fits
        {1, 79, 3, 2, 1, 2, 3, 3},    // does not fit: the line is ended first
        {5, 1, 200, 5, 1, 7, 40, 8},  // from column 1 it is never ended first
    };
    for (const WrapCase& c : cases) {
        open_screen();
        set_text_pos(c.row, c.column);
        std::string text(static_cast<std::size_t>(c.length), 'x');
        text.front() = 'A';
        text.back() = 'Z';
        print_text(text);
        const std::string label = std::to_string(c.column) + "+" + std::to_string(c.length);
        EXPECT_TRUE(cell_shows(c.first_row, c.first_column, 'A', 15)) << label;
        EXPECT_TRUE(cell_shows(c.last_row, c.last_column, 'Z', 15)) << label;
        EXPECT_EQ(text_row(), c.end_row) << label;
        EXPECT_EQ(text_column(), 1) << label;
    }
}

TEST_F(TextTest, EndingTheLastRowScrollsTheScreen) {
    draw_line(0, 0, 639, 0, 4);  // the top pixel row: scrolled away
    set_text_pos(2, 1);
    print_text("A");
    set_text_pos(30, 1);
    print_text("Z");
    EXPECT_TRUE(cell_shows(1, 1, 'A', 15));
    EXPECT_TRUE(cell_shows(29, 1, 'Z', 15));
    EXPECT_TRUE(pixels_of_colour(4).empty());
    for (int y = 464; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) ASSERT_EQ(pixel(x, y), 0);
    }
    EXPECT_EQ(text_row(), 30);
    EXPECT_EQ(text_column(), 1);
}

TEST_F(TextTest, PromptStaysOnItsRow) {
    set_text_pos(30, 1);
    print_text("Press any key to continue", false);
    EXPECT_TRUE(cell_shows(30, 25, 'e', 15));
    EXPECT_EQ(text_row(), 30);
    EXPECT_EQ(text_column(), 26);

    // A row filled to the end without ending the line: the next text starts on a new line.
    set_text_pos(3, 1);
    print_text(std::string(80, 'q'), false);
    print_text("r");
    EXPECT_TRUE(cell_shows(4, 1, 'r', 15));
    EXPECT_EQ(text_row(), 5);
}

TEST_F(TextTest, TextIgnoresTheViewport) {
    set_view(0, 0, 639, 399);
    set_color(3);
    set_text_pos(29, 1);
    print_text("W");
    EXPECT_TRUE(cell_shows(29, 1, 'W', 3));
}

TEST_F(TextTest, CellOperations) {
    set_text_pos(4, 10);
    print_text("K");
    const ScreenPixels printed = save_screen();
    xor_text_cell(4, 10, 15 + 16);
    EXPECT_TRUE(cell_shows(4, 10, 'K', 0, 15));  // inverted
    xor_text_cell(4, 10, 15);
    EXPECT_EQ(save_screen(), printed);

    restore_screen(uniform_screen(5));
    clear_text_row(30);
    EXPECT_EQ(count_of_colour(0), 640 * 16);
    EXPECT_EQ(pixel(0, 464), 0);
    EXPECT_EQ(pixel(639, 479), 0);
    EXPECT_EQ(pixel(639, 463), 5);
}

TEST_F(TextTest, NumberForms) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, " 0"},
        {-0.0, " 0"},
        {5, " 5"},
        {-5, "-5"},
        {100, " 100"},
        {0.5, " .5"},
        {-0.25, "-.25"},
        {123.456, " 123.456"},
        {1234567, " 1234567"},
        {9999999, " 9999999"},
        {9999999.6, " 1E+07"},
        {10000000, " 1E+07"},
        {12345678, " 1.234568E+07"},
        {-2.5e12, "-2.5E+12"},
        {1.0 / 3, " .3333333"},
        {2.0 / 3, " .6666667"},
        {static_cast<double>(0.1f), " .1"},
        {1e-7, " .0000001"},
        {1.5e-7, " 1.5E-07"},
        {1e-8, " 1E-08"},
        {0.01234567, " 1.234567E-02"},
        {0.0123456, " .0123456"},
    };
    for (const auto& c : cases) EXPECT_EQ(number_text(c.value), c.text) << c.value;
}

TEST_F(TextTest, PositionsAndColoursOutsideTheirRangesAreRejected) {
    set_text_pos(7, 9);
    set_color(12);
    const auto rejected = [&](auto call) {
        backend.queue_answer(true);
        call();
        EXPECT_EQ(text_row(), 7);
        EXPECT_EQ(text_column(), 9);
        EXPECT_EQ(foreground_color(), 12);
    };
    rejected([] { set_text_pos(0, 1); });
    rejected([] { set_text_pos(31, 1); });
    rejected([] { set_text_pos(1, 0); });
    rejected([] { set_text_pos(1, 81); });
    rejected([] { set_color(16); });
    rejected([] { set_color(-1); });
    EXPECT_EQ(count_log("box Unhandled Error #5 - twisting-riddle | Error in set_text_pos: "
                        "Illegal function call  Continue? -> yes"),
              4);
    EXPECT_EQ(count_log("box Unhandled Error #5 - twisting-riddle | Error in set_color: "
                        "Illegal function call  Continue? -> yes"),
              2);
    EXPECT_THROW(set_color(99), ProgramExit);
    set_text_pos(30, 80);
    set_color(0);
    EXPECT_EQ(text_row(), 30);
    EXPECT_EQ(text_column(), 80);
    EXPECT_EQ(foreground_color(), 0);
}

}  // namespace
}  // namespace riddle
