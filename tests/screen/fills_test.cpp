// SPDX-License-Identifier: GPL-2.0-or-later
#include <cstdlib>
#include <string>

#include "platform/failure.h"
#include "screen/raster_checks.h"
#include "screen/screen.h"
#include "support/fixture.h"

namespace riddle {
namespace {

using FillsTest = HeadlessTest;

// A diamond of 45-degree lines around (100, 100): |dx| + |dy| = 20.
void draw_diamond(int colour) {
    draw_line(100, 80, 120, 100, colour);
    draw_line(120, 100, 100, 120, colour);
    draw_line(100, 120, 80, 100, colour);
    draw_line(80, 100, 100, 80, colour);
}

TEST_F(FillsTest, DiagonalBorderStopsTheFill) {
    draw_diamond(4);
    paint_area(100, 100, 2, 4);
    const ScreenPixels screen = save_screen();
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            const int distance = std::abs(x - 100) + std::abs(y - 100);
            const int expected = distance < 20 ? 2 : distance == 20 ? 4 : 0;
            ASSERT_EQ(screen[static_cast<std::size_t>(y) * kScreenWidth + x], expected)
                << x << "," << y;
        }
    }
}

TEST_F(FillsTest, ArcBorderStopsTheFill) {
    draw_arc(300, 200, 40, 1, 0, 6.283185307179586);
    paint_area(300, 200, 1, 1);  // fill and border in one colour, as the title logo does
    const PixelSet filled = pixels_of_colour(1);
    for (const auto& [x, y] : filled) {
        const int dx = x - 300, dy = y - 200;
        ASSERT_LE(dx * dx + dy * dy, 41 * 41) << x << "," << y;
    }
    for (int dy = -38; dy <= 38; ++dy) {
        for (int dx = -38; dx <= 38; ++dx) {
            if (dx * dx + dy * dy <= 38 * 38) {
                ASSERT_TRUE(filled.count({300 + dx, 200 + dy})) << dx << "," << dy;
            }
        }
    }
}

TEST_F(FillsTest, StartOnTheBorderOrOutsideTheViewportChangesNothing) {
    draw_diamond(4);
    const ScreenPixels before = save_screen();
    paint_area(100, 80, 2, 4);       // a border pixel
    paint_area(100, 80, 2, 16 + 4);  // the border compared by its low four bits
    set_view(50, 50, 150, 150);
    paint_area(-1, 30, 2, 4);   // (49, 80): left of the viewport
    paint_area(101, 30, 2, 4);  // (151, 80): right of it
    paint_area(30, 101, 2, 4);  // (80, 151): below it
    EXPECT_EQ(save_screen(), before);
}

TEST_F(FillsTest, RegionAlreadyInTheFillColourIsLeftAsItIs) {
    draw_diamond(4);
    paint_area(100, 100, 2, 4);
    const ScreenPixels once = save_screen();
    paint_area(100, 100, 2, 4);
    EXPECT_EQ(save_screen(), once);

    // No border anywhere: the whole screen, already uniform, stays so.
    restore_screen(uniform_screen(6));
    paint_area(320, 240, 6, 3);
    EXPECT_EQ(save_screen(), uniform_screen(6));
}

TEST_F(FillsTest, OverwritesEveryOtherColourAndStopsAtTheViewport) {
    restore_screen(uniform_screen(7));
    draw_line(0, 0, 639, 479, 9);  // not the border colour: painted over
    set_view(200, 100, 299, 149);
    paint_area(50, 25, 16 + 3, 12);
    reset_view();
    const PixelSet filled = pixels_of_colour(3);
    EXPECT_EQ(filled.size(), 100u * 50u);
    EXPECT_EQ(*filled.begin(), std::make_pair(200, 100));
    EXPECT_EQ(*filled.rbegin(), std::make_pair(299, 149));
    EXPECT_EQ(pixel(199, 100), 7);
    EXPECT_EQ(pixel(300, 149), 7);
}

TEST_F(FillsTest, TiledFillIsAnchoredAtTheScreenCorner) {
    const Tile tile = game_tile();
    paint_tiled(320, 240, tile, 15);  // the whole screen
    EXPECT_EQ(pixel(0, 0), 10);
    EXPECT_EQ(pixel(8, 9), 10);
    EXPECT_EQ(pixel(16, 18), 10);
    const int runs[9] = {8, 6, 4, 2, 0, 2, 4, 6, 8};
    for (int row = 0; row < 9; ++row) {
        for (int x = 0; x < 8; ++x) {
            const bool green = x >= (8 - runs[row]) / 2 && x < (8 + runs[row]) / 2;
            EXPECT_EQ(pixel(x + 8 * 5, row + 9 * 7), green ? 10 : 8) << x << "," << row;
        }
    }

    // Started inside a viewport whose origin is off the tile grid: the same phase.
    open_screen();
    set_view(13, 5, 100, 60);
    paint_tiled(40, 30, tile, 15);
    EXPECT_EQ(pixel(16, 18), 10);
    EXPECT_EQ(pixel(20, 22), 8);  // row 4 of the tile: all dark grey
    EXPECT_EQ(pixel(12, 18), 0);  // outside the viewport
}

TEST_F(FillsTest, TileBytesBeyondTheEndCountAsZero) {
    // Five bytes: two rows; the second row has only its first byte (bit 0 of the colour).
    paint_tiled(0, 0, std::string("\x80\x01\x00\x00\xC0", 5), 15);
    EXPECT_EQ(pixel(0, 0), 1);
    EXPECT_EQ(pixel(7, 0), 2);
    EXPECT_EQ(pixel(3, 0), 0);
    EXPECT_EQ(pixel(0, 1), 1);
    EXPECT_EQ(pixel(1, 1), 1);
    EXPECT_EQ(pixel(2, 1), 0);
    EXPECT_EQ(pixel(8, 2), 1);  // repeats every 8 columns and 2 rows
}

TEST_F(FillsTest, EmptyTileIsRejected) {
    backend.queue_answer(true);
    paint_tiled(0, 0, Tile{}, 15);
    EXPECT_EQ(count_log("box Unhandled Error #5 - twisting-riddle | Error in paint_tiled: Illegal "
                        "function call  Continue? -> yes"),
              1);
    EXPECT_EQ(save_screen(), uniform_screen(0));
    EXPECT_THROW(paint_tiled(0, 0, Tile{}, 15), ProgramExit);
}

}  // namespace
}  // namespace riddle
