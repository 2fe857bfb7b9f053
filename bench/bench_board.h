// SPDX-License-Identifier: GPL-2.0-or-later
// What the benchmarks share: the play board of an n-division cube drawn as the play screen
// draws it, the repaint of one key, and CPU-time stopwatches for the counters that relate a
// benchmark's time to pixels or to a reference measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace riddle::bench {

// The n of the largest cube, whose repaint is compared with memset and with OpenCV.
inline constexpr int kLargest = 10;

// One fill of a repaint: its start pixel and fill colour (the border is black).
struct Seed {
    int x = 0;
    int y = 0;
    int colour = 0;
};

struct Board {
    int n = 0;
    std::vector<std::uint8_t> grid;     // the frame after the outline and grid: grey cells
    std::vector<std::uint8_t> painted;  // the frame after the cells were painted, before the cursor
    std::vector<Seed> seeds;            // the 7*n*n fills of a repaint, in painting order
    long filled_pixels = 0;             // pixels one repaint fills
};

// Installs a headless backend, sets up a scrambled n-division cube and draws the play board
// (grid, cells, cursor); the frame then holds it as the play loop leaves it after a key.
Board draw_board(int n);

// True when frame pixel i is one that the repaint fills: the grid's grey became a cell colour.
bool is_cell_pixel(const Board& board, std::size_t i);

// This thread's CPU seconds per call of `run`, `batch` calls at a time after an untimed
// `prepare`, averaged over at least `min_seconds` of timed work.
double cpu_seconds_per_call(const std::function<void()>& prepare, const std::function<void()>& run,
                            int batch = 1, double min_seconds = 0.25);

// CPU seconds this thread has used so far.
double thread_cpu_seconds();

// Runs the benchmark's timing loop with `body` once per iteration; returns this thread's CPU
// seconds per iteration, the figure the benchmark reports, for counters that relate it to
// pixels or to a reference.
template <typename Body>
double timed_loop(benchmark::State& state, Body body) {
    const double start = thread_cpu_seconds();
    for (auto _ : state) body();
    return (thread_cpu_seconds() - start) / static_cast<double>(state.iterations());
}

#ifdef RIDDLE_HAVE_OPENCV
// CPU seconds that OpenCV's flood fill needs for the fills of one repaint of `board`, measured
// once per run.
double opencv_repaint_seconds(const Board& board);
#endif

}  // namespace riddle::bench
