// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frame.h"

#include <atomic>
#include <cstring>

namespace riddle {

namespace {

std::atomic<bool> aid_on{false};

}  // namespace

void set_colour_aid(bool on) {
    aid_on = on;
}

bool colour_aid() {
    return aid_on;
}

const std::array<Rgb, 16>& shown_palette() {
    return aid_on ? kColourAidPalette : kPalette;
}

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
    const std::array<Rgb, 16>& palette = shown_palette();
    std::array<std::array<std::uint8_t, 4>, 16> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        colours[i][static_cast<std::size_t>(format.red)] = palette[i].r;
        colours[i][static_cast<std::size_t>(format.green)] = palette[i].g;
        colours[i][static_cast<std::size_t>(format.blue)] = palette[i].b;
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
