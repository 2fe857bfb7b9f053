// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/cell_painting.h"
#include "core/state.h"
#include "play_screen_fixture.h"
#include "screen/board_checks.h"
#include "screen/screen.h"

namespace riddle {
namespace {

// A scattered colouring, different on neighbouring cells and faces.
int scattered(int f, int q) {
    return 1 + (7 * f + 3 * q * q + q) % 6;
}

class CellPaintingTest : public BoardTest {
  protected:
    // A cube of n coloured by `colours` on the board's grid.
    static void set_up_cube(int n, const Colouring& colours = {}) {
        make_cube(n, colours);
        draw_grid(n);
    }

    static void paint(int face) {
        K = static_cast<float>(face);
        HENSYOKU(A, C, P2, K, CAT, SE, CARSOLCLR);
    }

    // Colour at the fill point of cell q of frame g (0..5 the faces, 6 the flat view).
    static int cell_colour(int g, int q) {
        const int n = static_cast<int>(CAT);
        const auto [x, y] = fill_pixel(&P2[6 * g], CAT, (q - 1) / n + 1, (q - 1) % n + 1);
        return pixel(x, y);
    }
};

TEST_F(CellPaintingTest, SolvedCubeShowsEachFaceInItsColourAndTheFlatViewInFaceK) {
    for (int n = 2; n <= 10; ++n) {
        const int face = 1 + n % 6;
        SCOPED_TRACE(testing::Message() << "n " << n << " K " << face);
        set_up_cube(n);
        set_color(12);
        CARSOLCLR = 1;
        paint(face);
        for (int q = 1; q <= n * n; ++q) {
            for (int f = 1; f <= 6; ++f) ASSERT_EQ(cell_colour(f - 1, q), f) << "cell " << q;
            ASSERT_EQ(cell_colour(6, q), face) << "flat cell " << q;
        }
        EXPECT_EQ(foreground_color(), 7);
        EXPECT_EQ(CARSOLCLR, 0);
    }
}

// The flat view shows face K with the corners P, Q, R of its frame at the bottom left, bottom
// right and top right (the fourth, P + R - Q, at the top left); each label names the corner of
// the cube beside it, in that corner's colour.
TEST_F(CellPaintingTest, FlatViewCornerLabelsNameTheCornersOfTheFaceShown) {
    set_up_cube(3);
    for (int face = 1; face <= 6; ++face) {
        SCOPED_TRACE(testing::Message() << "K " << face);
        paint(face);
        const float* f = &P2[6 * (face - 1)];
        const auto point = [](float x, float y) {
            return PixelPos{static_cast<int>(x), static_cast<int>(y)};
        };
        const PixelPos p = point(f[0], f[1]), q = point(f[2], f[3]), r = point(f[4], f[5]);
        const PixelPos fourth = point(f[0] + f[4] - f[2], f[1] + f[5] - f[3]);
        const struct {
            int row, column;
            PixelPos corner;
        } kLabels[] = {{16, 30, fourth}, {16, 50, r}, {23, 30, p}, {23, 50, q}};
        for (const auto& label : kLabels) {
            const Corner* corner = corner_at(label.corner);
            ASSERT_NE(corner, nullptr) << label.corner.first << "," << label.corner.second;
            EXPECT_TRUE(text_shown(label.row, label.column,
                                   std::string(" ") + static_cast<char>('0' + corner->number),
                                   corner->colour));
        }
    }
}

TEST_F(CellPaintingTest, FirstFlatCellIsTheBottomLeftAndShowsTheCubeStore) {
    set_up_cube(3);
    A(1, 0, 1) = 4;
    paint(1);
    EXPECT_EQ(pixel(280, 340), 4);
    EXPECT_EQ(pixel(113, 153), 4) << "face 1 in the left view, nearest corner 5";
    EXPECT_EQ(pixel(320, 340), 1);
    EXPECT_EQ(C(1, 1), 4);
}

TEST_F(CellPaintingTest, EachFaceReadsItsOwnPlaneOfTheCubeStore) {
    // Row 1, column 2 (q = 2) of each face for n = 4, at its place in the cube store.
    struct Case {
        int face, x, y, z;
    };
    constexpr Case kCases[] = {{1, 2, 0, 1}, {2, 4, 2, 5}, {3, 5, 2, 1},
                               {4, 3, 5, 1}, {5, 3, 1, 0}, {6, 0, 3, 1}};
    for (const Case& t : kCases) {
        SCOPED_TRACE(testing::Message() << "face " << t.face);
        set_up_cube(4);
        const int colour = t.face % 6 + 1;
        A(t.x, t.y, t.z) = static_cast<float>(colour);
        paint(t.face);
        for (int f = 1; f <= 6; ++f)
            for (int q = 1; q <= 16; ++q)
                EXPECT_EQ(C(f, q), f == t.face && q == 2 ? colour : f) << f << "," << q;
        EXPECT_EQ(cell_colour(t.face - 1, 2), colour);
        EXPECT_EQ(cell_colour(6, 2), colour);
        EXPECT_EQ(cell_colour(6, 1), t.face);
    }
}

TEST_F(CellPaintingTest, CopyBackRestoresEveryFaceAndTouchesNothingElse) {
    for (int n = 2; n <= 10; ++n) {
        SCOPED_TRACE(testing::Message() << "n " << n);
        set_up_cube(n, scattered);
        for (int f = 0; f <= 7; ++f)
            for (int q = 0; q <= n * n + 1; ++q) C(f, q) = 9;
        paint(2);
        for (int f = 0; f <= 7; ++f)
            for (int q = 0; q <= n * n + 1; ++q) {
                const bool cell = f >= 1 && f <= 6 && q >= 1 && q <= n * n;
                ASSERT_EQ(C(f, q), cell ? scattered(f, q) : 9) << f << "," << q;
            }
        for (int q = 1; q <= n * n; ++q) {
            for (int f = 1; f <= 6; ++f) ASSERT_EQ(cell_colour(f - 1, q), scattered(f, q));
            ASSERT_EQ(cell_colour(6, q), scattered(2, q));
        }
    }
}

TEST_F(CellPaintingTest, RepaintsChangeOnlyTheCellsAndTheCornerLabels) {
    for (int n : {3, 10}) {
        SCOPED_TRACE(testing::Message() << "n " << n);
        set_up_cube(n, scattered);
        const auto grid = save_screen();
        // Every pixel of every cell, with the frame and cell number that own it.
        std::map<int, std::pair<int, int>> cell_of;
        RegionFinder finder;
        for (int g = 0; g < 7; ++g)
            for (int q = 1; q <= n * n; ++q) {
                const auto p = fill_pixel(&P2[6 * g], CAT, (q - 1) / n + 1, (q - 1) % n + 1);
                for (const auto& [x, y] : finder.find(p, 5000)) cell_of[y * 640 + x] = {g, q};
            }
        paint(3);
        set_up_solved_cube(A, C, CAT);
        paint(5);
        paint(5);
        const auto shown = save_screen();
        for (int i = 0; i < 640 * 480; ++i) {
            const int x = i % 640, y = i / 640, column = x / 8 + 1, row = y / 16 + 1;
            const auto cell = cell_of.find(i);
            if (cell != cell_of.end()) {
                const auto [g, q] = cell->second;
                ASSERT_EQ(shown[i], g < 6 ? g + 1 : 5) << "cell pixel " << x << "," << y;
            } else if ((row == 16 || row == 23) &&
                       (column == 30 || column == 31 || column == 50 || column == 51)) {
                continue;  // corner labels
            } else {
                ASSERT_EQ(shown[i], grid[i]) << "pixel " << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace riddle
