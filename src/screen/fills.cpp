// SPDX-License-Identifier: GPL-2.0-or-later
// Flood fills, plain and tiled: the 4-connected region around the start pixel that holds no
// pixel of the border colour, bounded by the clip rectangle. Every pixel of the region, of
// whatever colour, is painted. A pixel is examined once, when first reached, so the region is
// decided by the colours before the fill.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/failure.h"
#include "screen/screen.h"
#include "screen/screen_state.h"

namespace riddle {

namespace {

constexpr std::size_t kPixelCount = static_cast<std::size_t>(kScreenWidth) * kScreenHeight;
constexpr std::size_t kMaxTileBytes = 256;
constexpr int kMaxTileRows = kMaxTileBytes / 4;

// Reused by every fill: a visited stamp per pixel (a pixel is visited in this fill when its
// stamp equals the fill's generation) and the stack of seed pixels whose runs are still to be
// painted. Nothing is allocated or cleared per fill.
struct FillScratch {
    std::vector<std::uint32_t> stamps = std::vector<std::uint32_t>(kPixelCount, 0);
    std::vector<std::uint32_t> pending = reserved(kPixelCount);
    std::uint32_t generation = 0;

    static std::vector<std::uint32_t> reserved(std::size_t n) {
        std::vector<std::uint32_t> v;
        v.reserve(n);
        return v;
    }

    // Starts a new fill: every pixel becomes unvisited.
    void begin() {
        if (generation == std::numeric_limits<std::uint32_t>::max()) {
            // About to wrap: old stamps could match again.
            std::fill(stamps.begin(), stamps.end(), 0);
            generation = 0;
        }
        ++generation;
    }
};

FillScratch& scratch() {
    static FillScratch s;
    return s;
}

// Fills from the relative point (x, y); `colour_at(x, y)` gives the colour of the absolute
// pixel (x, y). The caller holds a FrameWrite.
//
// Run by run: a seed's whole run of non-border pixels along its row (up to the clip rectangle)
// is painted and marked at once, then the rows above and below are scanned under it and each
// run there that is not yet visited gets one seed. A run is always painted whole, so a visited
// seed stands for a visited run, and the region is the same as a pixel-by-pixel wave's: the
// 4-connected pixels reachable through non-border colours as they were before the fill.
template <typename ColourAt>
void fill_region(double x, double y, int border, ColourAt colour_at) {
    const ScreenState& s = screen_state();
    const Rect clip = s.clip;
    const int start_x = round_even(x) + s.origin_x;
    const int start_y = round_even(y) + s.origin_y;
    const std::uint8_t stop = static_cast<std::uint8_t>(border & 15);
    if (!clip.contains(start_x, start_y) || frame().at(start_x, start_y) == stop) return;

    FillScratch& w = scratch();
    w.begin();
    std::uint8_t* pixels = frame().pixels.data();
    std::uint32_t* stamps = w.stamps.data();
    const std::uint32_t generation = w.generation;
    // One seed for each run under [left, right] of the row starting at `row` that is neither
    // border nor visited.
    auto seed_runs = [&](std::size_t row, int left, int right) {
        for (int px = left; px <= right; ++px) {
            if (pixels[row + px] == stop || stamps[row + px] == generation) continue;
            w.pending.push_back(static_cast<std::uint32_t>(row + px));
            while (px < right && pixels[row + px + 1] != stop) ++px;
        }
    };
    w.pending.push_back(static_cast<std::uint32_t>(start_y * kScreenWidth + start_x));
    while (!w.pending.empty()) {
        const std::uint32_t seed = w.pending.back();
        w.pending.pop_back();
        if (stamps[seed] == generation) continue;
        const int py = static_cast<int>(seed / kScreenWidth);
        const std::size_t row = static_cast<std::size_t>(py) * kScreenWidth;
        int left = static_cast<int>(seed % kScreenWidth);
        int right = left;
        while (left > clip.x1 && pixels[row + left - 1] != stop) --left;
        while (right < clip.x2 && pixels[row + right + 1] != stop) ++right;
        for (int px = left; px <= right; ++px) {
            pixels[row + px] = colour_at(px, py);
            stamps[row + px] = generation;
        }
        if (py > clip.y1) seed_runs(row - kScreenWidth, left, right);
        if (py < clip.y2) seed_runs(row + kScreenWidth, left, right);
    }
}

// The tile as colours: row k, column x is the colour of pixel column x in tile row k.
struct TileColours {
    std::array<std::array<std::uint8_t, 8>, kMaxTileRows> colours{};
    int rows = 0;

    explicit TileColours(const Tile& tile) : rows(static_cast<int>((tile.size() + 3) / 4)) {
        for (int k = 0; k < rows; ++k) {
            for (int plane = 0; plane < 4; ++plane) {
                const std::size_t at = 4 * static_cast<std::size_t>(k) + plane;
                const unsigned bits = at < tile.size() ? static_cast<unsigned char>(tile[at]) : 0;
                for (int x = 0; x < 8; ++x) {
                    if (bits & (0x80u >> x)) colours[k][x] |= static_cast<std::uint8_t>(1 << plane);
                }
            }
        }
    }
};

}  // namespace

void paint_area(double x, double y, int fill, int border) {
    const std::uint8_t colour = static_cast<std::uint8_t>(fill & 15);
    FrameWrite write;
    fill_region(x, y, border, [colour](int, int) { return colour; });
}

void paint_tiled(double x, double y, const Tile& tile, int border) {
    if (tile.empty() || tile.size() > kMaxTileBytes) {
        report_failure(kIllegalFunctionCall, "paint_tiled");
        return;
    }
    const TileColours pattern(tile);
    FrameWrite write;
    fill_region(x, y, border,
                [&pattern](int px, int py) { return pattern.colours[py % pattern.rows][px % 8]; });
}

}  // namespace riddle
