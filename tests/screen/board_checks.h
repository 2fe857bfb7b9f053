// SPDX-License-Identifier: GPL-2.0-or-later
// Checks on the play-screen pictures: text cells against the font, the cube's corners and the
// label cells beside them, the fill points of the face frames, and the 4-connected non-black
// region around a pixel.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/frame.h"
#include "screen/screen.h"
#include "support/text_cells.h"

namespace riddle {

using PixelPos = std::pair<int, int>;

// A corner of the cube as the play screen shows it: its number, the colour of its label and its
// place in the left and right isometric views ({-1, -1} where that view hides it).
struct Corner {
    int number;
    int colour;
    PixelPos left, right;
};
inline constexpr PixelPos kHidden{-1, -1};
inline constexpr Corner kCorners[8] = {
    {1, 9, {100, 80}, {540, 80}},    {2, 10, {180, 40}, {460, 40}},   {3, 11, {260, 80}, {380, 80}},
    {4, 15, {180, 120}, kHidden},    {5, 12, {100, 160}, {540, 160}}, {6, 15, kHidden, {460, 120}},
    {7, 13, {260, 160}, {380, 160}}, {8, 14, {180, 200}, {460, 200}},
};
// Where each view's three faces meet: the one corner of a view that has no label there.
inline constexpr PixelPos kInnerCorners[2] = {{180, 120}, {460, 120}};

// The corner shown at `p` in either view, or nullptr.
inline const Corner* corner_at(PixelPos p) {
    for (const Corner& c : kCorners)
        if (c.left == p || c.right == p) return &c;
    return nullptr;
}

// A text cell, by row and column (both from 1).
struct TextCell {
    int row, column;
};

// The text cells of rows 1 to 13 (the upper band) that sit in a label box: a 17 x 17 outline
// in colour 2 whose top-left corner is 2 pixels left of and 1 pixel above the cell's.
inline std::vector<TextCell> label_cells() {
    std::vector<TextCell> cells;
    for (int row = 1; row <= 13; ++row) {
        for (int column = 1; column <= 80; ++column) {
            const int x1 = 8 * (column - 1) - 2, y1 = 16 * (row - 1) - 1;
            const int x2 = x1 + 17, y2 = y1 + 17;
            if (x1 < 0 || y1 < 0 || x2 >= kScreenWidth) continue;
            bool framed = true;
            for (int i = 0; i <= 17 && framed; ++i)
                framed = pixel(x1 + i, y1) == 2 && pixel(x1 + i, y2) == 2 &&
                         pixel(x1, y1 + i) == 2 && pixel(x2, y1 + i) == 2;
            if (framed) cells.push_back({row, column});
        }
    }
    return cells;
}

// The fill point of cell (r, c) of the frame P, Q, R (frame[0..5]) with n divisions, in single
// precision, rounded to the pixel it lands on.
inline PixelPos fill_pixel(const float* frame, float n, int r, int c) {
    const float x = frame[0] + (c - 0.5f) * ((frame[2] - frame[0]) / n) +
                    (r - 0.5f) * ((frame[4] - frame[2]) / n);
    const float y = frame[1] + (c - 0.5f) * ((frame[3] - frame[1]) / n) +
                    (r - 0.5f) * ((frame[5] - frame[3]) / n);
    return {round_even(x), round_even(y)};
}

// The 4-connected region of non-black pixels around a start pixel, cut off after `limit`
// pixels (a region that large has leaked out of its cell).
class RegionFinder {
  public:
    std::vector<PixelPos> find(PixelPos start, std::size_t limit) {
        ++stamp_;
        std::vector<PixelPos> region;
        if (pixel(start.first, start.second) == 0) return region;
        mark(start, region);
        for (std::size_t i = 0; i < region.size() && region.size() <= limit; ++i) {
            const auto [x, y] = region[i];
            for (const PixelPos& next :
                 {PixelPos{x - 1, y}, PixelPos{x + 1, y}, PixelPos{x, y - 1}, PixelPos{x, y + 1}}) {
                if (next.first < 0 || next.first >= kScreenWidth || next.second < 0 ||
                    next.second >= kScreenHeight)
                    continue;
                if (seen_[index(next)] != stamp_ && pixel(next.first, next.second) != 0)
                    mark(next, region);
            }
        }
        return region;
    }

  private:
    static std::size_t index(PixelPos p) {
        return static_cast<std::size_t>(p.second) * kScreenWidth + p.first;
    }
    void mark(PixelPos p, std::vector<PixelPos>& region) {
        seen_[index(p)] = stamp_;
        region.push_back(p);
    }

    std::vector<std::uint32_t> seen_ =
        std::vector<std::uint32_t>(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, 0);
    std::uint32_t stamp_ = 0;
};

}  // namespace riddle
