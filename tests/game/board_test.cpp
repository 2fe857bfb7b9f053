#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string_view>
#include <vector>

#include "core/state.h"
#include "game/board_fixture.h"
#include "screen/board.h"
#include "screen/board_checks.h"
#include "screen/screen.h"

namespace riddle {
namespace {

// Area in pixels of one cell of the frame P, Q, R with n divisions.
float cell_area(const float* f, int n) {
    const float cross = (f[2] - f[0]) * (f[5] - f[3]) - (f[3] - f[1]) * (f[4] - f[2]);
    return std::fabs(cross) / static_cast<float>(n * n);
}

TEST_F(BoardTest, EveryFillPointIsGreyAndEnclosedInItsOwnCell) {
    RegionFinder finder;
    for (int n = 2; n <= 10; ++n) {
        draw_grid(n);
        std::map<PixelPos, int> owner;  // fill pixel -> cell number over all seven frames
        for (int g = 0; g < 7; ++g)
            for (int r = 1; r <= n; ++r)
                for (int c = 1; c <= n; ++c)
                    ASSERT_TRUE(
                        owner.emplace(fill_pixel(&P2[6 * g], CAT, r, c), g * 10000 + r * 100 + c)
                            .second)
                        << "n " << n << ": two fill points on one pixel";
        for (const auto& [point, cell] : owner) {
            SCOPED_TRACE(testing::Message()
                         << "n " << n << " frame " << cell / 10000 + 1 << " cell ("
                         << cell / 100 % 100 << "," << cell % 100 << ")");
            ASSERT_EQ(pixel(point.first, point.second), 7);
            const auto limit = static_cast<std::size_t>(cell_area(&P2[6 * (cell / 10000)], n));
            const auto region = finder.find(point, limit);
            ASSERT_LE(region.size(), limit) << "the cell is open";
            for (const PixelPos& p : region) {
                ASSERT_EQ(pixel(p.first, p.second), 7);
                const auto other = owner.find(p);
                ASSERT_TRUE(other == owner.end() || other->second == cell)
                    << "shares its cell with " << other->second;
            }
        }
    }
}

TEST_F(BoardTest, FlatViewCellsHaveTheirWidthWithoutTheGridLines) {
    RegionFinder finder;
    for (const auto& [n, side] : {std::pair{2, 59}, std::pair{10, 11}}) {
        draw_grid(n);
        EXPECT_EQ(finder.find({261, 359}, 5000).size(), static_cast<std::size_t>(side * side))
            << "n " << n;
    }
}

TEST_F(BoardTest, LineEndPointsAreRoundedFromAccumulatedSinglePrecisionSteps) {
    draw_grid(3);
    // Second line of the first group: (126.67, 93.33)-(206.67, 53.33).
    EXPECT_EQ(pixel(127, 93), 0);
    EXPECT_EQ(pixel(207, 53), 0);
    EXPECT_EQ(pixel(208, 53), 7);
    EXPECT_EQ(pixel(207, 52), 7);
}

TEST_F(BoardTest, BandFlatViewAndLabelBoxes) {
    draw_grid(4);
    constexpr int kBoxes[12][4] = {
        {150, 15, 167, 32},   {70, 63, 87, 80},     {270, 63, 287, 80},   {350, 63, 367, 80},
        {550, 63, 567, 80},   {422, 191, 439, 208}, {70, 143, 87, 160},   {270, 143, 287, 160},
        {134, 191, 151, 208}, {422, 15, 439, 32},   {350, 143, 367, 160}, {550, 143, 567, 160},
    };
    for (const auto& b : kBoxes) {
        SCOPED_TRACE(testing::Message() << "label box at " << b[0] << "," << b[1]);
        for (int y = b[1]; y <= b[3]; ++y) {
            for (int x = b[0]; x <= b[2]; ++x) {
                const bool edge = x == b[0] || x == b[2] || y == b[1] || y == b[3];
                ASSERT_EQ(pixel(x, y), edge ? 2 : 0) << "(" << x << "," << y << ")";
            }
        }
        EXPECT_EQ(pixel(b[0] - 1, b[1] - 1), 7);
    }
    // The band's frame in colour 2, its inside grey; the flat view's frame black.
    for (const auto& [x, y] :
         {PixelPos{0, 0}, PixelPos{639, 0}, PixelPos{0, 220}, PixelPos{639, 220}})
        EXPECT_EQ(pixel(x, y), 2);
    EXPECT_EQ(pixel(50, 30), 7);
    EXPECT_EQ(pixel(620, 200), 7);
    for (const auto& [x, y] : {PixelPos{260, 240}, PixelPos{380, 240}, PixelPos{260, 360},
                               PixelPos{380, 360}, PixelPos{320, 240}, PixelPos{260, 300}})
        EXPECT_EQ(pixel(x, y), 0);
    int cyan = 0, below = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            cyan += pixel(x, y) == 3;
            below += y > 360 && pixel(x, y) != 0;
        }
    EXPECT_EQ(cyan, 0) << "the flat view's colour-3 frame is covered by the grid";
    EXPECT_EQ(below, 0);
}

TEST_F(BoardTest, WithoutTheFlatViewOnlyTheBandIsDrawn) {
    SE = 0;
    draw_grid(3);
    EXPECT_EQ(pixel(270, 250), 0);
    EXPECT_EQ(pixel(320, 300), 0);
    EXPECT_EQ(pixel(150, 15), 7) << "no label boxes";
    EXPECT_EQ(pixel(160, 20), 7);
    EXPECT_EQ(pixel(100, 80), 0);
}

TEST_F(BoardTest, CornerNumbersSitInsideTheLabelBoxes) {
    draw_grid(3);
    const auto board = save_screen();
    DECORATE();
    struct Digit {
        int row, column;
        std::string_view text;
        int colour;
    };
    constexpr Digit kDigits[12] = {
        {2, 20, "2", 10},  {2, 54, "2", 10},  {5, 70, "1", 9},   {5, 10, "1", 9},
        {5, 35, "3", 11},  {5, 45, "3", 11},  {10, 70, "5", 12}, {10, 10, "5", 12},
        {10, 45, "7", 13}, {10, 35, "7", 13}, {13, 18, "8", 14}, {13, 54, "8", 14},
    };
    std::vector<bool> in_digit_cell(640 * 221, false);
    for (const Digit& d : kDigits) {
        EXPECT_TRUE(text_shown(d.row, d.column, d.text, d.colour));
        for (int y = 16 * (d.row - 1); y < 16 * d.row; ++y)
            for (int x = 8 * (d.column - 1); x < 8 * d.column; ++x) {
                in_digit_cell[y * 640 + x] = true;
                ASSERT_EQ(board[y * 640 + x], 0)
                    << "digit cell outside a label box at " << x << "," << y;
            }
    }
    const auto decorated = save_screen();
    for (int i = 0; i < 640 * 221; ++i) {
        if (in_digit_cell[i]) continue;
        ASSERT_EQ(decorated[i], board[i]) << "band pixel " << i % 640 << "," << i / 640;
    }
}

}  // namespace
}  // namespace riddle
