// Checks on the play-screen pictures: text cells against the font, the fill points of the face
// frames, and the 4-connected non-black region around a pixel.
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
