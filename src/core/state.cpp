#include "game/state.h"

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

void SETTEI(CubeStore& A, FaceTable& C, float& n) {
    const int m = round_even(n);
    int q = 1;
    for (int z = 1; z <= m; ++z)
        for (int x = 1; x <= m; ++x) A(x, 0, z) = C(1, q++);
    q = 1;
    for (int x = m; x >= 1; --x)
        for (int y = 1; y <= m; ++y) A(x, y, m + 1) = C(2, q++);
    q = 1;
    for (int z = 1; z <= m; ++z)
        for (int y = 1; y <= m; ++y) A(m + 1, y, z) = C(3, q++);
    q = 1;
    for (int z = 1; z <= m; ++z)
        for (int x = m; x >= 1; --x) A(x, m + 1, z) = C(4, q++);
    q = 1;
    for (int y = 1; y <= m; ++y)
        for (int x = m; x >= 1; --x) A(x, y, 0) = C(5, q++);
    q = 1;
    for (int z = 1; z <= m; ++z)
        for (int y = m; y >= 1; --y) A(0, y, z) = C(6, q++);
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
