// SPDX-License-Identifier: GPL-2.0-or-later
// OpenCV's flood fill doing the fills of one repaint of the largest board, timed beside our
// repaint. That both colour the same pixels is checked by opencv_fills_test.
#include "bench_board.h"
#include "opencv_fills.h"

namespace riddle::bench {

namespace {

void BM_OpenCvFloodFill(benchmark::State& state) {
    const Board board = draw_board(kLargest);
    cv::Mat image = grid_image(board);
    long area = 0;
    double filling = 0;
    for (auto _ : state) {
        state.PauseTiming();
        load_grid(board, image);
        state.ResumeTiming();
        const double start = thread_cpu_seconds();
        area = opencv_fills(board, image);
        filling += thread_cpu_seconds() - start;
    }
    const auto pixels = static_cast<double>(area);
    state.counters["ns_per_px"] = filling / static_cast<double>(state.iterations()) * 1e9 / pixels;
    state.counters["pixels"] = pixels;
}
BENCHMARK(BM_OpenCvFloodFill)->Name("BM_OpenCvFloodFill/n:10");

}  // namespace

double opencv_repaint_seconds(const Board& board) {
    static const double seconds = [&] {
        cv::Mat image = grid_image(board);
        return cpu_seconds_per_call([&] { load_grid(board, image); },
                                    [&] { opencv_fills(board, image); });
    }();
    return seconds;
}

}  // namespace riddle::bench
