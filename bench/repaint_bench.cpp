// SPDX-License-Identifier: GPL-2.0-or-later
// The repaint after every key of the play loop: all 7*n*n cells by border-limited fills, then
// the cursor, on the real board.
#include <cstring>
#include <vector>

#include "bench_board.h"
#include "core/play_screen.h"

namespace riddle::bench {

namespace {

// CPU seconds of one memset over `bytes` bytes.
double memset_seconds(long bytes) {
    std::vector<std::uint8_t> target(static_cast<std::size_t>(bytes));
    int value = 0;
    return cpu_seconds_per_call([] {},
                                [&] {
                                    std::memset(target.data(), ++value & 15, target.size());
                                    benchmark::ClobberMemory();
                                },
                                1000);
}

void BM_Repaint(benchmark::State& state) {
    const Board board = draw_board(static_cast<int>(state.range(0)));
    const double seconds = timed_loop(state, repaint_board);
    const auto pixels = static_cast<double>(board.filled_pixels);
    state.counters["ns_per_px"] = seconds * 1e9 / pixels;
    state.counters["pixels"] = pixels;
    if (board.n != kLargest) return;
    static const double memset_time = memset_seconds(board.filled_pixels);
    state.counters["x_memset"] = seconds / memset_time;
#ifdef RIDDLE_HAVE_OPENCV
    state.counters["speedup_vs_opencv"] = opencv_repaint_seconds(board) / seconds;
#endif
}
BENCHMARK(BM_Repaint)->ArgName("n")->Arg(2)->Arg(5)->Arg(kLargest);

}  // namespace

}  // namespace riddle::bench
