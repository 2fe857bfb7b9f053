// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/state.h"
#include "play_screen_fixture.h"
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
    // Twelve label boxes, one beside each corner the two views show but their inner ones, each
    // with a black inside on the grey band.
    const std::vector<TextCell> cells = label_cells();
    EXPECT_EQ(cells.size(), 12u);
    for (const TextCell& cell : cells) {
        SCOPED_TRACE(testing::Message() << "label cell " << cell.row << "," << cell.column);
        const int x1 = 8 * (cell.column - 1) - 2, y1 = 16 * (cell.row - 1) - 1;
        for (int y = y1 + 1; y < y1 + 17; ++y)
            for (int x = x1 + 1; x < x1 + 17; ++x) ASSERT_EQ(pixel(x, y), 0) << x << "," << y;
        EXPECT_EQ(pixel(x1 - 1, y1 - 1), 7);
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

// Each label box holds the number of the corner it stands beside, in that corner's colour; the
// numbers leave the rest of the band as it was.
TEST_F(BoardTest, CornerNumbersSitInsideTheLabelBoxesBesideTheirCorners) {
    draw_grid(3);
    const auto board = save_screen();
    const std::vector<TextCell> cells = label_cells();
    DECORATE();
    std::set<std::pair<int, bool>> labelled;  // corner number, right view
    std::vector<bool> in_label_cell(640 * 221, false);
    for (const TextCell& cell : cells) {
        SCOPED_TRACE(testing::Message() << "label cell " << cell.row << "," << cell.column);
        const float x = 8.0f * static_cast<float>(cell.column) - 1.5f;  // the box's centre
        const float y = 16.0f * static_cast<float>(cell.row) - 8.5f;
        const bool right = x > 320;
        const Corner* nearest = nullptr;
        float distance = 0;
        for (const Corner& corner : kCorners) {
            const PixelPos p = right ? corner.right : corner.left;
            if (p == kHidden) continue;
            const float d =
                std::hypot(static_cast<float>(p.first) - x, static_cast<float>(p.second) - y);
            if (nearest == nullptr || d < distance) {
                nearest = &corner;
                distance = d;
            }
        }
        ASSERT_NE(nearest, nullptr);
        EXPECT_LT(distance, 40.0f);
        const PixelPos at = right ? nearest->right : nearest->left;
        EXPECT_NE(at, kInnerCorners[right ? 1 : 0]) << "a label at an inner corner";
        EXPECT_TRUE(text_shown(cell.row, cell.column, std::string(1, '0' + nearest->number),
                               nearest->colour));
        labelled.insert({nearest->number, right});
        for (int py = 16 * (cell.row - 1); py < 16 * cell.row; ++py)
            for (int px = 8 * (cell.column - 1); px < 8 * cell.column; ++px)
                in_label_cell[py * 640 + px] = true;
    }
    EXPECT_EQ(labelled.size(), 12u) << "a corner labelled twice in one view";
    const auto decorated = save_screen();
    for (int i = 0; i < 640 * 221; ++i) {
        if (in_label_cell[i]) continue;
        ASSERT_EQ(decorated[i], board[i]) << "band pixel " << i % 640 << "," << i / 640;
    }
}

}  // namespace
}  // namespace riddle
