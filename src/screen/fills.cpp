// Flood fills, plain and tiled: the 4-connected region around the start pixel that holds no
// pixel of the border colour, bounded by the clip rectangle. Every pixel of the region, of
// whatever colour, is painted. A pixel is examined once, when first reached, so the region is
// decided by the colours before the fill.
#include <algorithm>
#include <array>
#include <cstdint>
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
// stamp equals the fill's generation) and the stack of pixels whose neighbours are still to
// be examined. Nothing is allocated or cleared per fill.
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
        if (++generation == 0) {  // wrapped: old stamps could match again
            std::fill(stamps.begin(), stamps.end(), 0);
            generation = 1;
        }
    }
};

FillScratch& scratch() {
    static FillScratch s;
    return s;
}

// Fills from the relative point (x, y); `colour_at(x, y)` gives the colour of the absolute
// pixel (x, y). The caller holds a FrameWrite.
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
    auto reach = [&](int px, int py) {
        const std::uint32_t index = static_cast<std::uint32_t>(py * kScreenWidth + px);
        if (w.stamps[index] == w.generation) return;
        w.stamps[index] = w.generation;
        if (pixels[index] == stop) return;
        pixels[index] = colour_at(px, py);
        w.pending.push_back(index);
    };
    reach(start_x, start_y);
    while (!w.pending.empty()) {
        const std::uint32_t index = w.pending.back();
        w.pending.pop_back();
        const int px = static_cast<int>(index % kScreenWidth);
        const int py = static_cast<int>(index / kScreenWidth);
        if (px > clip.x1) reach(px - 1, py);
        if (px < clip.x2) reach(px + 1, py);
        if (py > clip.y1) reach(px, py - 1);
        if (py < clip.y2) reach(px, py + 1);
    }
}

// The tile as colours: row k, column x is the colour of pixel column x in tile row k.
struct TileColours {
    std::array<std::array<std::uint8_t, 8>, kMaxTileRows> colours{};
    int rows = 0;

    explicit TileColours(const Tile& tile) : rows(static_cast<int>((tile.size() + 3) / 4)) {
        for (int k = 0; k < rows; ++k) {
            for (int plane = 0; plane < 4; ++plane) {
                const std::size_t at = static_cast<std::size_t>(4 * k + plane);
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
