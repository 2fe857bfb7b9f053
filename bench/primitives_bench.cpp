// SPDX-License-Identifier: GPL-2.0-or-later
// The pieces of a frame's work: one fill over a small and a large area, one layer turn, the
// largest scramble and the palette conversion of a frame for presentation.
#include <vector>

#include "bench_board.h"
#include "core/scramble.h"
#include "core/state.h"
#include "core/turns.h"
#include "platform/frame.h"
#include "screen/screen.h"

namespace riddle::bench {

namespace {

constexpr float kMostPasses = 74;  // difficulty 5 draws at most 74 scramble passes
constexpr int kMarker = 13;        // a colour the measured fills do not meet; 12 and 13 alternate

int count_colour(int colour) {
    int count = 0;
    for (std::uint8_t v : frame().pixels) count += v == colour ? 1 : 0;
    return count;
}

// Times paint_area from (x, y) up to `border`, with fill colours other than the border's.
void time_fill(benchmark::State& state, int x, int y, int border) {
    const int before = count_colour(kMarker);
    paint_area(x, y, kMarker, border);
    const int pixels = count_colour(kMarker) - before;
    int fill = kMarker;
    const double seconds = timed_loop(state, [&] { paint_area(x, y, fill ^= 1, border); });
    state.counters["ns_per_px"] = seconds * 1e9 / pixels;
    state.counters["pixels"] = pixels;
}

void BM_PaintAreaFlatCell(benchmark::State& state) {
    const Board board = draw_board(kLargest);
    const Seed& flat_cell = board.seeds[6 * kLargest * kLargest];
    time_fill(state, flat_cell.x, flat_cell.y, 0);
}
BENCHMARK(BM_PaintAreaFlatCell)->Name("BM_PaintAreaFlatCell/n:10");

// Face 1 of the left view as one parallelogram outlined in colour 2.
void BM_PaintAreaIsoFace(benchmark::State& state) {
    draw_board(kLargest);
    clear_screen();
    const float px = P2[0], py = P2[1], qx = P2[2], qy = P2[3], rx = P2[4], ry = P2[5];
    const float sx = px + rx - qx, sy = py + ry - qy;
    draw_line(px, py, qx, qy, 2);
    draw_line(qx, qy, rx, ry, 2);
    draw_line(rx, ry, sx, sy, 2);
    draw_line(sx, sy, px, py, 2);
    time_fill(state, round_even((px + rx) / 2), round_even((py + ry) / 2), 2);
}
BENCHMARK(BM_PaintAreaIsoFace);

// An outer layer, which also turns the face next to it.
void BM_LayerTurn(benchmark::State& state) {
    draw_board(kLargest);
    for (auto _ : state) layer_turn(LayerTurn::ZPlus, 1, kLargest);
}
BENCHMARK(BM_LayerTurn)->Name("BM_LayerTurn/n:10");

void BM_Scramble(benchmark::State& state) {
    draw_board(kLargest);
    float passes = kMostPasses;
    for (auto _ : state) RANDOMKAITEN(CAT, passes);
    state.counters["layer_turns"] = 3 * kLargest * kMostPasses;
}
BENCHMARK(BM_Scramble)->Name("BM_Scramble/n:10/passes:74")->Unit(benchmark::kMillisecond);

void BM_PaletteConversion(benchmark::State& state) {
    draw_board(kLargest);
    std::vector<std::uint8_t> rgb(frame().pixels.size() * 3);
    const double seconds = timed_loop(state, [&] {
        palette_to_pixels(frame().pixels, kRgbBytes, rgb.data());
        benchmark::ClobberMemory();
    });
    state.counters["ns_per_px"] = seconds * 1e9 / static_cast<double>(frame().pixels.size());
}
BENCHMARK(BM_PaletteConversion);

}  // namespace

}  // namespace riddle::bench
