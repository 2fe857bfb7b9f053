// SPDX-License-Identifier: GPL-2.0-or-later
#include <vector>

#include "platform/frame.h"
#include "screen/raster_checks.h"
#include "screen/screen.h"
#include "support/fixture.h"

namespace riddle {
namespace {

using LinesTest = HeadlessTest;

TEST_F(LinesTest, ShallowLineHoldsEachRowForTwoPixels) {
    draw_line(100, 80, 180, 40, 15);
    PixelSet expected;
    for (int x = 100; x <= 180; ++x) expected.insert({x, 80 - (x - 100) / 2});
    EXPECT_EQ(pixels_of_colour(15), expected);
    EXPECT_EQ(pixel(101, 80), 15);
    EXPECT_EQ(pixel(102, 79), 15);
    EXPECT_EQ(pixel(180, 40), 15);
}

struct LineCase {
    double x1, y1, x2, y2;
    PixelSet expected;
};

TEST_F(LinesTest, StepsAndRounding) {
    const std::vector<LineCase> cases = {
        {5, 5, 5, 5, {{5, 5}}},                                      // a single point
        {26.5, 10, 27.5, 10, {{26, 10}, {27, 10}, {28, 10}}},        // end points: halves to even
        {10, 13, 10, 10, {{10, 13}, {10, 12}, {10, 11}, {10, 10}}},  // vertical, upwards
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},              // 45 degrees
        {0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},      // 0.5 rounds away from 0
        {4, 1, 0, 0, {{4, 1}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}},      // reversed
        {0, 2, 4, 0, {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 0}}},      // rising
        {0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},              // steep
        {639.4, 479.6, 639, 478.5, {{639, 479}, {639, 478}}},        // clipped at the corner
    };
    for (const LineCase& c : cases) {
        open_screen();
        draw_line(c.x1, c.y1, c.x2, c.y2, 9);
        EXPECT_EQ(pixels_of_colour(9), c.expected)
            << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ")";
    }
}

TEST_F(LinesTest, UsesTheLowFourBitsOfTheColourAndPublishesTheChange) {
    const auto version = frame().version;
    draw_line(0, 0, 3, 0, 16 + 12);
    EXPECT_EQ(pixels_of_colour(12), (PixelSet{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_GT(frame().version, version);
}

TEST_F(LinesTest, BoxDrawsTheOutlineOnly) {
    draw_box(20, 15, 10, 10, 3);  // corners in either order
    PixelSet expected;
    for (int x = 10; x <= 20; ++x) expected.insert({{x, 10}, {x, 15}});
    for (int y = 10; y <= 15; ++y) expected.insert({{10, y}, {20, y}});
    EXPECT_EQ(pixels_of_colour(3), expected);
}

TEST_F(LinesTest, CoordinatesAreRelativeToTheViewport) {
    set_view(225, 270, 415, 330);
    draw_line(0, 0, 10, 0, 14);
    PixelSet expected;
    for (int x = 225; x <= 235; ++x) expected.insert({x, 270});
    EXPECT_EQ(pixels_of_colour(14), expected);
}

TEST_F(LinesTest, ClippedToTheViewport) {
    set_view(100, 100, 199, 199);
    draw_line(-50, 50, 150, 50, 5);  // crosses the whole viewport
    PixelSet across;
    for (int x = 100; x <= 199; ++x) across.insert({x, 150});
    EXPECT_EQ(pixels_of_colour(5), across);

    draw_line(-20, -20, 50, 50, 6);  // enters through the corner
    PixelSet diagonal;
    for (int k = 100; k <= 150; ++k) diagonal.insert({k, k});
    EXPECT_EQ(pixels_of_colour(6), diagonal);

    draw_line(-20, -20, -5, -1, 7);  // wholly outside
    draw_line(300, 0, 300, 479, 7);
    EXPECT_TRUE(pixels_of_colour(7).empty());

    // Oblique through two sides: one pixel per column, all inside, from edge to edge.
    draw_line(-50, 0, 150, 10, 8);
    const PixelSet oblique = pixels_of_colour(8);
    EXPECT_EQ(oblique.size(), 100u);
    for (const auto& [x, y] : oblique) {
        EXPECT_TRUE(x >= 100 && x <= 199 && y >= 100 && y <= 199) << x << "," << y;
    }
    EXPECT_EQ(oblique.begin()->first, 100);
    EXPECT_EQ(oblique.rbegin()->first, 199);
}

TEST_F(LinesTest, FarOffScreenEndPointsAreClippedWithoutHarm) {
    draw_line(-1e12, 240, 1e12, 240, 4);
    EXPECT_EQ(pixels_of_colour(4).size(), static_cast<std::size_t>(kScreenWidth));
}

}  // namespace
}  // namespace riddle
