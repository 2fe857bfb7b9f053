// SPDX-License-Identifier: GPL-2.0-or-later
// The fills of a repaint on the real board, for every n, against the wave expansion: each cell
// of every view, one fill at a time, from the fill point the cell painting uses.
#include "play_screen_fixture.h"
#include "screen/board_checks.h"
#include "screen/wave_fill.h"

namespace riddle {
namespace {

using BoardFillsTest = BoardTest;

TEST_F(BoardFillsTest, CellFillsMatchTheWaveExpansion) {
    constexpr Clip kWholeScreen{0, 0, kScreenWidth - 1, kScreenHeight - 1};
    for (int n = 2; n <= 10; ++n) {
        draw_grid(n);
        ScreenPixels expected = save_screen();
        for (int group = 1; group <= 7; ++group) {
            for (int r = 1; r <= n; ++r) {
                for (int c = 1; c <= n; ++c) {
                    const auto [x, y] = fill_pixel(&P2[6 * (group - 1)], CAT, r, c);
                    const int colour = 1 + (group + r + c) % 6;
                    reference_fill(expected, kWholeScreen, x, y, 0,
                                   [colour](int, int) { return colour; });
                    paint_area(x, y, colour, 0);
                    const ScreenPixels actual = save_screen();
                    if (actual != expected) {
                        ADD_FAILURE()
                            << "n " << n << " group " << group << " cell " << r << "," << c << ": "
                            << changed_pixels(expected, actual).size() << " pixels differ";
                        return;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace riddle
