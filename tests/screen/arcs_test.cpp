// SPDX-License-Identifier: GPL-2.0-or-later
#include <numbers>
#include <vector>

#include "platform/failure.h"
#include "screen/raster_checks.h"
#include "screen/screen.h"
#include "support/fixture.h"

namespace riddle {
namespace {

using ArcsTest = HeadlessTest;
constexpr double kPi = std::numbers::pi;

struct ArcCase {
    double radius, start, end;
    PixelSet offsets;  // from the centre
};

// Pixel sets worked out apart from this code, from the stepping, thinning and angle rules.
TEST_F(ArcsTest, SmallArcsFollowTheRules) {
    const std::vector<ArcCase> cases = {
        {3,
         0,
         2 * kPi,
         {{-3, -1},
          {-3, 0},
          {-3, 1},
          {-2, -2},
          {-2, 2},
          {-1, -3},
          {-1, 3},
          {0, -3},
          {0, 3},
          {1, -3},
          {1, 3},
          {2, -2},
          {2, 2},
          {3, -1},
          {3, 0},
          {3, 1}}},
        {5,
         0,
         kPi / 2,
         {{-1, -5}, {0, -5}, {1, -5}, {2, -5}, {3, -4}, {4, -3}, {5, -2}, {5, -1}, {5, 0}}},
        // From pi anticlockwise through 3pi/2 to 0: the lower half.
        {5,
         kPi,
         0,
         {{-5, 0},
          {-5, 1},
          {-5, 2},
          {-4, 3},
          {-3, 4},
          {-2, 5},
          {-1, 5},
          {0, 5},
          {1, 5},
          {2, 5},
          {3, 4},
          {4, 3},
          {5, 0},
          {5, 1},
          {5, 2}}},
        {-8,
         kPi / 2,
         kPi,
         {{-8, -2},
          {-8, -1},
          {-8, 0},
          {-7, -4},
          {-7, -3},
          {-6, -5},
          {-5, -6},
          {-4, -7},
          {-3, -7},
          {-2, -8},
          {-1, -8},
          {0, -8}}},
        {8, 5 * kPi / 3, 0, {{5, 6}, {6, 5}, {7, 3}, {7, 4}, {8, 0}, {8, 1}, {8, 2}}},
        {0, 0, 2 * kPi, {{0, 0}}},
    };
    for (const ArcCase& c : cases) {
        open_screen();
        draw_arc(100, 100, c.radius, 13, c.start, c.end);
        PixelSet expected;
        for (const auto& [dx, dy] : c.offsets) expected.insert({100 + dx, 100 + dy});
        EXPECT_EQ(pixels_of_colour(13), expected)
            << "radius " << c.radius << " from " << c.start << " to " << c.end;
    }
}

TEST_F(ArcsTest, CentreRoundsHalfAwayFromZeroAndFollowsTheViewport) {
    draw_arc(100.5, 60.5, 0, 3, 0, 2 * kPi);
    EXPECT_EQ(pixels_of_colour(3), (PixelSet{{101, 61}}));
    set_view(40, 30, 639, 479);
    draw_arc(10, 20, 0, 5, 0, 2 * kPi);
    EXPECT_EQ(pixels_of_colour(5), (PixelSet{{50, 50}}));
}

// Every pixel of a whole circle has exactly two 8-neighbours on it: a closed 8-connected curve
// with no doubled corner.
TEST_F(ArcsTest, CircleIsAThinClosedCurve) {
    for (int radius = 1; radius <= 120; ++radius) {
        open_screen();
        draw_arc(320, 240, radius, 15, 0, 2 * kPi);
        const PixelSet circle = pixels_of_colour(15);
        for (const auto& [x, y] : circle) {
            int neighbours = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    neighbours += (dx != 0 || dy != 0) && circle.count({x + dx, y + dy});
                }
            }
            ASSERT_EQ(neighbours, 2) << "radius " << radius << " at " << x << "," << y;
        }
    }
}

TEST_F(ArcsTest, ClippedToTheViewport) {
    set_view(0, 0, 639, 399);
    draw_arc(320, 400, 30, 6, 0, 2 * kPi);
    const PixelSet drawn = pixels_of_colour(6);
    EXPECT_FALSE(drawn.empty());
    for (const auto& point : drawn) EXPECT_LE(point.second, 399);
    EXPECT_TRUE(drawn.count({320, 370}));
}

TEST_F(ArcsTest, AnglesOutsideTheCircleAreRejected) {
    for (const auto& [start, end] : {std::pair{-0.1, 1.0}, std::pair{1.0, 2 * kPi + 0.001}}) {
        backend.queue_answer(true);
        draw_arc(100, 100, 10, 15, start, end);
    }
    EXPECT_EQ(count_log("box Unhandled Error #5 - twisting-riddle | Error in draw_arc: Illegal "
                        "function call  Continue? -> yes"),
              2);
    EXPECT_TRUE(pixels_of_colour(15).empty());
    EXPECT_THROW(draw_arc(100, 100, 10, 15, 0, 7), ProgramExit);
}

}  // namespace
}  // namespace riddle
