// SPDX-License-Identifier: GPL-2.0-or-later
// The play-screen tests' fixture: the program's start-up state (P1, P2, K = 1, SE = 1), a cube
// of n divisions coloured face by face, and the board's grid drawn as the game draws it.
#pragma once

#include <functional>

#include "core/play_screen.h"
#include "core/state.h"
#include "support/fixture.h"

namespace riddle {

using Colouring = std::function<int(int f, int q)>;

class BoardTest : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        start_up();
    }
    void TearDown() override {
        A.destroy();
        C.destroy();
        HeadlessTest::TearDown();
    }

    // Creates A and C for n (CAT = n) holding the solved cube, or, given `colours`, a cube whose
    // cell q of face f is coloured colours(f, q).
    static void make_cube(int n, const Colouring& colours = {}) {
        CAT = static_cast<float>(n);
        set_up_solved_cube(A, C, CAT);
        if (!colours) return;
        for (int f = 1; f <= 6; ++f)
            for (int q = 1; q <= n * n; ++q) C(f, q) = static_cast<float>(colours(f, q));
        SETTEI(A, C, CAT);
    }

    // Clears the screen and draws the board's grid for n divisions (CAT = n), as the play
    // screen does.
    static void draw_grid(int n) {
        CAT = static_cast<float>(n);
        draw_board_grid();
    }
};

}  // namespace riddle
