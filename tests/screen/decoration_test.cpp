#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "screen/board.h"
#include "screen/board_checks.h"
#include "screen/screen.h"
#include "support/fixture.h"

namespace riddle {
namespace {

using DecorationTest = HeadlessTest;

struct Text {
    int row, column, colour;
    std::string_view text;
};

// What the play screen's decoration shows, cell by cell.
constexpr Text kTexts[] = {
    // Title words.
    {17, 5, 2, "3"},
    {17, 9, 3, "Geometric"},
    {19, 11, 4, "Twisting"},
    {21, 13, 6, "Riddle"},
    // Corner numbers of the left and right views.
    {5, 10, 9, "1"},
    {5, 70, 9, "1"},
    {2, 20, 10, "2"},
    {2, 54, 10, "2"},
    {5, 35, 11, "3"},
    {5, 45, 11, "3"},
    {10, 10, 12, "5"},
    {10, 70, 12, "5"},
    {10, 35, 13, "7"},
    {10, 45, 13, "7"},
    {13, 18, 14, "8"},
    {13, 54, 14, "8"},
    // Key guide: headings, then the arrow, turn and plane columns.
    {17, 54, 3, " Carsol "},
    {17, 63, 4, "Twisting"},
    {17, 72, 5, " Plane  "},
    {18, 57, 7, "\x18"},  // up arrow
    {19, 57, 7, "\x1a"},  // right arrow
    {20, 57, 7, "\x1b"},  // left arrow
    {21, 57, 7, "\x19"},  // down arrow
    {18, 63, 4, "8"},
    {19, 63, 4, "6"},
    {20, 63, 4, "4"},
    {21, 63, 4, "2"},
    {18, 72, 5, "9"},
    {19, 72, 5, "7"},
    {20, 72, 6, "Play OFF"},
    {21, 72, 6, "  ESC  "},
    {18, 66, 7, "UP"},
    {19, 66, 7, "RIGHT"},
    {20, 66, 7, "LEFT"},
    {21, 66, 7, "DOWN"},
    {18, 74, 7, " NEXT "},
    {19, 74, 7, " PREV "},
};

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

// The expected screen after DECORATE on a black screen: the texts, then the frame lines.
std::vector<std::uint8_t> expected_picture() {
    std::vector<std::uint8_t> want(640 * 480, 0);
    auto print = [&](int row, int column, int colour, std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i)
            for (int dy = 0; dy < 16; ++dy)
                for (int dx = 0; dx < 8; ++dx)
                    want[(16 * (row - 1) + dy) * 640 + 8 * (column - 1 + i) + dx] =
                        static_cast<std::uint8_t>(
                            glyph_pixel(static_cast<unsigned char>(text[i]), colour, dx, dy));
    };
    for (const Text& t : kTexts) print(t.row, t.column, t.colour, t.text);
    for (const Span& s : kHorizontal)
        for (int x = s.from; x <= s.to; ++x) want[s.at * 640 + x] = 2;
    for (const Span& s : kVertical)
        for (int y = s.from; y <= s.to; ++y) want[y * 640 + s.at] = 2;
    return want;
}

TEST_F(DecorationTest, DrawsTheTitleCornerNumbersAndFramedKeyGuide) {
    set_color(12);
    DECORATE();
    const auto want = expected_picture();
    const auto shown = save_screen();
    for (int i = 0; i < 640 * 480; ++i)
        ASSERT_EQ(int{shown[i]}, int{want[i]}) << "pixel " << i % 640 << "," << i / 640;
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
