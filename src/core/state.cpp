// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/state.h"

#include "screen/screen.h"

namespace riddle {

namespace {

// The built-in coordinate table: 84 values for P1 (grid line groups), then 42 for P2 (frames).
constexpr float kBuiltInTable[126] = {
    // P1
    100, 80, 180, 40, 180, 120,    //
    100, 160, 100, 80, 180, 200,   //
    100, 80, 180, 120, 100, 160,   //
    180, 120, 260, 80, 180, 200,   //
    380, 80, 460, 40, 380, 160,    //
    460, 40, 540, 80, 460, 120,    //
    460, 120, 460, 40, 540, 160,   //
    380, 160, 460, 120, 460, 200,  //
    180, 120, 100, 80, 260, 80,    //
    180, 200, 180, 120, 260, 160,  //
    380, 160, 380, 80, 460, 120,   //
    460, 200, 380, 160, 540, 160,  //
    260, 240, 380, 240, 260, 360,  //
    260, 360, 260, 240, 380, 360,  //
    // P2
    100, 160, 180, 200, 180, 120,  //
    180, 120, 260, 80, 180, 40,    //
    180, 200, 260, 160, 260, 80,   //
    380, 160, 460, 120, 460, 40,   //
    460, 200, 540, 160, 460, 120,  //
    460, 120, 540, 160, 540, 80,   //
    260, 360, 380, 360, 380, 240,  //
};

}  // namespace

CubeCell face_cell(int f, int r, int c, int n) {
    const int far = n + 1;
    switch (f) {
        case 1:
            return {c, 0, r};
        case 2:
            return {far - r, c, far};
        case 3:
            return {far, c, r};
        case 4:
            return {far - c, far, r};
        case 5:
            return {far - c, r, 0};
        default:
            return {0, far - c, r};
    }
}

void SETTEI(CubeStore& A, FaceTable& C, float& n) {
    const int m = round_even(n);
    for (int f = 1; f <= 6; ++f) {
        for (int r = 1; r <= m; ++r) {
            for (int c = 1; c <= m; ++c) {
                const CubeCell at = face_cell(f, r, c, m);
                A(at.x, at.y, at.z) = C(f, (r - 1) * m + c);
            }
        }
    }
}

void create_cube(CubeStore& A, FaceTable& C, float& n) {
    const int m = round_even(n);
    C.create(m);
    A.create(m);
}

void set_up_solved_cube(CubeStore& A, FaceTable& C, float& n) {
    create_cube(A, C, n);
    const int m = round_even(n);
    for (int f = 1; f <= 6; ++f)
        for (int q = 1; q <= m * m; ++q) C(f, q) = static_cast<float>(f);
    SETTEI(A, C, n);
}

void start_up() {
    open_screen();
    clear_screen();
    PATTERN.clear();
    for (unsigned char m : {255, 126, 60, 24, 0, 24, 60, 126, 255}) {
        PATTERN += static_cast<char>(0);
        PATTERN += static_cast<char>(m);
        PATTERN += static_cast<char>(0);
        PATTERN += static_cast<char>(255);
    }
    CSX = 1;
    CSY = 1;
    K = 1;
    for (int i = 0; i < 84; ++i) P1[i] = kBuiltInTable[i];
    for (int i = 0; i < 42; ++i) P2[i] = kBuiltInTable[84 + i];
    SE = 1;
}

}  // namespace riddle
