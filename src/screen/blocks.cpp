// SPDX-License-Identifier: GPL-2.0-or-later
// Pixel blocks: capturing a rectangle, placing it back by exclusive-or, and whole-screen
// snapshots for the line input.
#include <algorithm>
#include <cstdint>

#include "platform/failure.h"
#include "screen/screen.h"
#include "screen/screen_state.h"

namespace riddle {

namespace {

// True when the rectangle from (x, y), `width` x `height` pixels, lies wholly on the screen.
bool fits_on_screen(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
    return width >= 1 && height >= 1 && x >= 0 && y >= 0 && x + width <= kScreenWidth &&
           y + height <= kScreenHeight;
}

}  // namespace

void get_block(int x1, int y1, int x2, int y2, Block& out) {
    const ScreenState& s = screen_state();
    const std::int64_t left = std::int64_t{std::min(x1, x2)} + s.origin_x;
    const std::int64_t top = std::int64_t{std::min(y1, y2)} + s.origin_y;
    const std::int64_t width = std::int64_t{std::max(x1, x2)} - std::min(x1, x2) + 1;
    const std::int64_t height = std::int64_t{std::max(y1, y2)} - std::min(y1, y2) + 1;
    if (!fits_on_screen(left, top, width, height)) {
        report_failure(kIllegalFunctionCall, "get_block");
        return;
    }
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.pixels.resize(static_cast<std::size_t>(width * height));
    for (int row = 0; row < out.height; ++row) {
        const std::uint8_t* from = &frame().at(static_cast<int>(left), static_cast<int>(top) + row);
        std::copy_n(from, out.width, out.pixels.begin() + std::int64_t{row} * out.width);
    }
}

void put_block_xor(double x, double y, const Block& block) {
    const ScreenState& s = screen_state();
    const std::int64_t left = std::int64_t{round_even(x)} + s.origin_x;
    const std::int64_t top = std::int64_t{round_even(y)} + s.origin_y;
    if (!fits_on_screen(left, top, block.width, block.height) ||
        block.pixels.size() !=
            static_cast<std::size_t>(block.width) * static_cast<std::size_t>(block.height)) {
        report_failure(kIllegalFunctionCall, "put_block_xor");
        return;
    }
    FrameWrite write;
    for (int row = 0; row < block.height; ++row) {
        std::uint8_t* to = &frame().at(static_cast<int>(left), static_cast<int>(top) + row);
        const std::uint8_t* from = &block.pixels[static_cast<std::size_t>(row) * block.width];
        for (int col = 0; col < block.width; ++col) to[col] ^= from[col] & 15;
    }
}

std::vector<std::uint8_t> save_screen() {
    return std::vector<std::uint8_t>(frame().pixels.begin(), frame().pixels.end());
}

void restore_screen(const std::vector<std::uint8_t>& pixels) {
    if (pixels.size() != frame().pixels.size()) {
        report_failure(kIllegalFunctionCall, "restore_screen");
        return;
    }
    FrameWrite write;
    std::transform(pixels.begin(), pixels.end(), frame().pixels.begin(),
                   [](std::uint8_t p) { return static_cast<std::uint8_t>(p & 15); });
}

}  // namespace riddle
