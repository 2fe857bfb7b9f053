// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench_board.h"

#include <time.h>

#include "core/cell_painting.h"
#include "core/cursor.h"
#include "core/play_screen.h"
#include "core/scramble.h"
#include "core/state.h"
#include "platform/backends/headless/headless.h"
#include "platform/frame.h"
#include "screen/screen.h"

namespace riddle::bench {

namespace {

// Scramble passes of the benchmark cube: enough to mix the colours of every face.
constexpr float kScramblePasses = 5;
constexpr int kFlatViewGroup = 7;

// The fill point of cell (r, c) of the frame in P2 group `group`, rounded to a pixel.
Seed cell_seed(int group, int r, int c, int n, int colour) {
    const float* f = &P2[6 * (group - 1)];
    const float fn = static_cast<float>(n);
    const float cr = static_cast<float>(r) - 0.5f;
    const float cc = static_cast<float>(c) - 0.5f;
    const float x = f[0] + cc * (f[2] - f[0]) / fn + cr * (f[4] - f[2]) / fn;
    const float y = f[1] + cc * (f[3] - f[1]) / fn + cr * (f[5] - f[3]) / fn;
    return {round_even(x), round_even(y), colour};
}

}  // namespace

Board draw_board(int n) {
    static HeadlessPlatform backend;
    set_platform(&backend);
    start_up();
    CAT = static_cast<float>(n);
    set_up_solved_cube(A, C, CAT);
    float passes = kScramblePasses;
    RANDOMKAITEN(CAT, passes);

    draw_board_grid();
    Board board;
    board.n = n;
    board.grid.assign(frame().pixels.begin(), frame().pixels.end());
    HENSYOKU(A, C, P2, K, CAT, SE, CARSOLCLR);
    board.painted.assign(frame().pixels.begin(), frame().pixels.end());
    for (std::size_t i = 0; i < board.grid.size(); ++i)
        board.filled_pixels += is_cell_pixel(board, i) ? 1 : 0;

    const int shown = round_even(K);
    for (int group = 1; group <= kFlatViewGroup; ++group) {
        const int face = group == kFlatViewGroup ? shown : group;
        for (int r = 1; r <= n; ++r)
            for (int c = 1; c <= n; ++c)
                board.seeds.push_back(
                    cell_seed(group, r, c, n, round_even(C(face, (r - 1) * n + c))));
    }
    KARSOL(CSX, CSY, CAT, P2, CARSOL, CARSOLCLR);
    return board;
}

bool is_cell_pixel(const Board& board, std::size_t i) {
    const std::uint8_t v = board.painted[i];
    return v != board.grid[i] && v >= 1 && v <= 6;
}

double thread_cpu_seconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double cpu_seconds_per_call(const std::function<void()>& prepare, const std::function<void()>& run,
                            int batch, double min_seconds) {
    double timed = 0;
    long calls = 0;
    while (timed < min_seconds || calls < 3L * batch) {
        prepare();
        const double start = thread_cpu_seconds();
        for (int i = 0; i < batch; ++i) run();
        timed += thread_cpu_seconds() - start;
        calls += batch;
    }
    return timed / static_cast<double>(calls);
}

}  // namespace riddle::bench
