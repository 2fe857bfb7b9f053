// SPDX-License-Identifier: GPL-2.0-or-later
// Helpers for the raster tests: the set of pixels of a colour, and whole-screen comparisons.
#pragma once

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "platform/frame.h"
#include "screen/screen.h"

namespace riddle {

using PixelSet = std::set<std::pair<int, int>>;
using ScreenPixels = std::vector<std::uint8_t>;

inline std::uint8_t& at(ScreenPixels& screen, int x, int y) {
    return screen[static_cast<std::size_t>(y) * kScreenWidth + x];
}
inline std::uint8_t at(const ScreenPixels& screen, int x, int y) {
    return screen[static_cast<std::size_t>(y) * kScreenWidth + x];
}

// Every pixel of the screen whose colour is `colour`.
inline PixelSet pixels_of_colour(int colour) {
    const ScreenPixels screen = save_screen();
    PixelSet found;
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            if (screen[static_cast<std::size_t>(y) * kScreenWidth + x] == colour)
                found.insert({x, y});
        }
    }
    return found;
}

// The number of pixels of the screen whose colour is `colour`.
inline long count_of_colour(int colour) {
    const ScreenPixels screen = save_screen();
    return std::count(screen.begin(), screen.end(), colour);
}

// True when every pixel of the screen is black.
inline bool screen_blank() {
    return count_of_colour(0) == static_cast<long>(kScreenWidth) * kScreenHeight;
}

// The pixels that differ between two screens.
inline PixelSet changed_pixels(const ScreenPixels& before, const ScreenPixels& after) {
    PixelSet found;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] != after[i]) {
            found.insert({static_cast<int>(i % kScreenWidth), static_cast<int>(i / kScreenWidth)});
        }
    }
    return found;
}

// A screen of one colour.
inline ScreenPixels uniform_screen(int colour) {
    return ScreenPixels(static_cast<std::size_t>(kScreenWidth) * kScreenHeight,
                        static_cast<std::uint8_t>(colour));
}

// The game's background tile: an hourglass of light green (10) on dark grey (8), 9 rows.
inline Tile game_tile() {
    const unsigned char rows[9][4] = {
        {0x00, 0xFF, 0x00, 0xFF}, {0x00, 0x7E, 0x00, 0xFF}, {0x00, 0x3C, 0x00, 0xFF},
        {0x00, 0x18, 0x00, 0xFF}, {0x00, 0x00, 0x00, 0xFF}, {0x00, 0x18, 0x00, 0xFF},
        {0x00, 0x3C, 0x00, 0xFF}, {0x00, 0x7E, 0x00, 0xFF}, {0x00, 0xFF, 0x00, 0xFF}};
    Tile tile;
    for (const auto& row : rows) tile.append(reinterpret_cast<const char*>(row), 4);
    return tile;
}

}  // namespace riddle
