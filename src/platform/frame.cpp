// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frame.h"

#include <cstring>

namespace riddle {

Frame& frame() {
    static Frame the_frame;
    return the_frame;
}

bool FrameWatch::changed() {
    const std::uint64_t version = frame().version;
    if (seen_ == version) return false;
    seen_ = version;
    return true;
}

void palette_to_pixels(std::span<const std::uint8_t> indices, const PixelFormat& format,
                       std::uint8_t* out) {
    std::array<std::array<std::uint8_t, 4>, 16> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        colours[i][static_cast<std::size_t>(format.red)] = kPalette[i].r;
        colours[i][static_cast<std::size_t>(format.green)] = kPalette[i].g;
        colours[i][static_cast<std::size_t>(format.blue)] = kPalette[i].b;
        if (format.alpha >= 0) colours[i][static_cast<std::size_t>(format.alpha)] = 255;
    }
    // A constant size lets the copies compile to plain moves.
    if (format.bytes == 4) {
        for (const std::uint8_t index : indices) {
            std::memcpy(out, colours[index & 15].data(), 4);
            out += 4;
        }
    } else {
        for (const std::uint8_t index : indices) {
            std::memcpy(out, colours[index & 15].data(), 3);
            out += 3;
        }
    }
}

}  // namespace riddle
