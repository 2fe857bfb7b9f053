// SPDX-License-Identifier: GPL-2.0-or-later
// Test helpers for the cube store: cubes with a known sticker in every cell, and the faces of
// A read back by the face layout (face f, row r, column c), independently of the game's copy.
#pragma once

#include <gtest/gtest.h>

#include "core/state.h"

namespace riddle {

// Cell (r, c) of face f of `store`: face 1 is y = 0, 2 z = n+1, 3 x = n+1, 4 y = n+1, 5 z = 0,
// 6 x = 0, with the rows and columns of the face layout.
inline float& face_cell(CubeStore& store, int f, int r, int c) {
    const int far = store.n() + 1;
    switch (f) {
        case 1:
            return store(c, 0, r);
        case 2:
            return store(far - r, c, far);
        case 3:
            return store(far, c, r);
        case 4:
            return store(far - c, far, r);
        case 5:
            return store(far - c, r, 0);
        default:
            return store(0, far - c, r);
    }
}

// Copies every face of A into C, as the painting does in the game before each check.
inline void refresh_faces_from_cube() {
    const int n = A.n();
    for (int f = 1; f <= 6; ++f)
        for (int r = 1; r <= n; ++r)
            for (int c = 1; c <= n; ++c) C(f, (r - 1) * n + c) = face_cell(A, f, r, c);
}

// Whether every face of A is one colour.
inline bool faces_uniform() {
    const int n = A.n();
    for (int f = 1; f <= 6; ++f)
        for (int r = 1; r <= n; ++r)
            for (int c = 1; c <= n; ++c)
                if (face_cell(A, f, r, c) != face_cell(A, f, 1, 1)) return false;
    return true;
}

// Creates A and C for n (CAT = n) and destroys them after each test.
class CubeTest : public testing::Test {
  protected:
    void TearDown() override {
        A.destroy();
        C.destroy();
    }

    // A cube whose cell q of face f holds 100*f + q, copied into A from C.
    static void make_distinct_cube(int n) {
        CAT = static_cast<float>(n);
        create_cube(A, C, CAT);
        for (int f = 1; f <= 6; ++f)
            for (int q = 1; q <= n * n; ++q) C(f, q) = static_cast<float>(100 * f + q);
        SETTEI(A, C, CAT);
    }
    // The solved cube: face f coloured f.
    static void make_solved_cube(int n) {
        CAT = static_cast<float>(n);
        set_up_solved_cube(A, C, CAT);
    }
};

}  // namespace riddle
