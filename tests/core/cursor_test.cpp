// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cell_painting.h"
#include "core/cursor.h"
#include "core/state.h"
#include "play_screen_fixture.h"
#include "screen/board.h"
#include "screen/screen.h"

namespace riddle {
namespace {

class CursorTest : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        make_cursor_image();
        clear_screen();
    }

    static void place(int n, int column, int row) {
        CAT = static_cast<float>(n);
        CSX = static_cast<float>(column);
        CSY = static_cast<float>(row);
        KARSOL(CSX, CSY, CAT, P2, CARSOL, CARSOLCLR);
    }

    // Builds the play screen for a solved cube of n, as the game does, without the cursor.
    static void build_board(int n) {
        make_cube(n);
        draw_grid(n);
        HENSYOKU(A, C, P2, K, CAT, SE, CARSOLCLR);
        DECORATE();
    }

    static int lit_pixels() {
        int count = 0;
        for (std::uint8_t p : save_screen()) count += p != 0;
        return count;
    }
};

// The star: colour 7 on both diagonals, the middle column and the middle row of the inner 7x7.
bool on_star(int dx, int dy) {
    if (dx < 1 || dx > 7 || dy < 1 || dy > 7) return false;
    return dx == dy || dx + dy == 8 || dx == 4 || dy == 4;
}

TEST_F(CursorTest, ImageIsTheNineByNineStar) {
    ASSERT_EQ(CARSOL.width, 9);
    ASSERT_EQ(CARSOL.height, 9);
    for (int dy = 0; dy < 9; ++dy)
        for (int dx = 0; dx < 9; ++dx)
            EXPECT_EQ(CARSOL.pixels[dy * 9 + dx], on_star(dx, dy) ? 7 : 0) << dx << "," << dy;
    EXPECT_EQ(CARSOLCLR, 0);
}

TEST_F(CursorTest, StarIsPlacedAtTheCellRoundedHalfToEven) {
    struct Case {
        int n, column, row, x, y;
    };
    constexpr Case kCases[] = {
        {2, 1, 1, 287, 327},     // centre pixel (291, 331)
        {7, 7, 7, 368, 246},     // 368.43, 245.57
        {10, 10, 10, 371, 243},  //
        {10, 1, 1, 263, 351},    //
        {8, 1, 1, 264, 350},     // 264.5, 349.5: halves go to the even pixel
        {8, 2, 2, 280, 334},     // 279.5, 334.5
    };
    for (const Case& t : kCases) {
        SCOPED_TRACE(testing::Message() << "n " << t.n << " cell " << t.column << "," << t.row);
        clear_screen();
        CARSOLCLR = 0;
        place(t.n, t.column, t.row);
        EXPECT_EQ(CARSOLCOL, t.x);
        EXPECT_EQ(CARSOLROW, t.y);
        EXPECT_EQ(CARSOLCLR, 1);
        for (int dy = 0; dy < 9; ++dy)
            for (int dx = 0; dx < 9; ++dx)
                ASSERT_EQ(pixel(t.x + dx, t.y + dy), on_star(dx, dy) ? 7 : 0) << dx << "," << dy;
        EXPECT_EQ(lit_pixels(), 25);
    }
}

TEST_F(CursorTest, EachCallRemovesTheStarBeforeIt) {
    CARSOLCLR = 0;
    place(5, 2, 3);
    place(5, 2, 3);
    EXPECT_EQ(lit_pixels(), 25);
    EXPECT_EQ(pixel(CARSOLCOL + 4, CARSOLROW + 4), 7);
    place(5, 3, 3);
    EXPECT_EQ(lit_pixels(), 25);
    EXPECT_EQ(CARSOLCOL, 317);
    EXPECT_EQ(pixel(317 + 4, CARSOLROW + 4), 7);
}

TEST_F(CursorTest, RepaintCoversTheStarAndTheNextCallLeavesNoStrayOne) {
    K = 3;
    build_board(4);
    place(4, 2, 2);
    HENSYOKU(A, C, P2, K, CAT, SE, CARSOLCLR);
    place(4, 3, 4);
    place(4, 3, 4);
    const auto moved = save_screen();
    // On a cyan cell the star shows as 3 xor 7.
    EXPECT_EQ(pixel(CARSOLCOL + 4, CARSOLROW + 4), 3 ^ 7);

    build_board(4);
    place(4, 3, 4);
    EXPECT_EQ(save_screen(), moved) << "a star was left behind or removed twice";
}

TEST_F(CursorTest, PlayScreenLiesAboveTheTitleViewportsBottom) {
    K = 6;
    build_board(10);
    place(10, 10, 1);
    const auto full = save_screen();
    for (int i = 368 * 640; i < 640 * 480; ++i) ASSERT_EQ(full[i], 0) << "row " << i / 640;

    set_view(0, 0, 639, 399);
    build_board(10);
    place(10, 10, 1);
    EXPECT_EQ(save_screen(), full);
    reset_view();
}

}  // namespace
}  // namespace riddle
