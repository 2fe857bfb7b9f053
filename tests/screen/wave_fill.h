// SPDX-License-Identifier: GPL-2.0-or-later
// The flood fill as a plain wave expansion with a fresh visited map, to check paint_area and
// paint_tiled against, and the colour a tile gives a pixel.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "screen/raster_checks.h"
#include "screen/screen.h"

namespace riddle {

struct Clip {
    int x1, y1, x2, y2;
};

enum Direction : unsigned { kLeft = 1, kRight = 2, kUp = 4, kDown = 8 };

// The wave expansion as written: each queued pixel carries the directions still to try; a
// pixel reached by a move does not try the way back.
inline void reference_fill(ScreenPixels& screen, const Clip& clip, int x, int y, int border,
                           const std::function<int(int, int)>& colour_at) {
    auto inside = [&](int px, int py) {
        return px >= clip.x1 && px <= clip.x2 && py >= clip.y1 && py <= clip.y2;
    };
    if (!inside(x, y) || at(screen, x, y) == border) return;
    std::vector<std::uint8_t> visited(screen.size(), 0);
    struct Item {
        int x, y;
        unsigned directions;
    };
    at(screen, x, y) = static_cast<std::uint8_t>(colour_at(x, y));
    visited[static_cast<std::size_t>(y) * kScreenWidth + x] = 1;
    std::vector<Item> wave{{x, y, kLeft | kRight | kUp | kDown}};
    const struct {
        Direction direction;
        int dx, dy;
        Direction back;
    } moves[] = {
        {kLeft, -1, 0, kRight}, {kRight, 1, 0, kLeft}, {kUp, 0, -1, kDown}, {kDown, 0, 1, kUp}};
    while (!wave.empty()) {
        std::vector<Item> next;
        for (const Item& item : wave) {
            for (const auto& move : moves) {
                if (!(item.directions & move.direction)) continue;
                const int nx = item.x + move.dx, ny = item.y + move.dy;
                if (!inside(nx, ny)) continue;
                const std::size_t index = static_cast<std::size_t>(ny) * kScreenWidth + nx;
                if (visited[index]) continue;
                visited[index] = 1;
                if (screen[index] == border) continue;
                screen[index] = static_cast<std::uint8_t>(colour_at(nx, ny));
                next.push_back({nx, ny, (kLeft | kRight | kUp | kDown) & ~unsigned{move.back}});
            }
        }
        wave = std::move(next);
    }
}

// The colour of the absolute pixel (x, y) under the tile: bit (7 - x mod 8) of the four bytes
// of row (y mod rows), byte i giving bit i of the colour.
inline int tile_colour(const Tile& tile, int x, int y) {
    const std::size_t row = static_cast<std::size_t>(y) % ((tile.size() + 3) / 4);
    int colour = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t index = 4 * row + i;
        const unsigned byte = index < tile.size() ? static_cast<unsigned char>(tile[index]) : 0;
        if ((byte >> (7 - x % 8)) & 1) colour |= 1 << i;
    }
    return colour;
}

}  // namespace riddle
