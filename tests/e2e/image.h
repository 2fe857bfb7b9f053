// SPDX-License-Identifier: GPL-2.0-or-later
// RGB pictures for the end-to-end tests: window captures and riddle-replay snaps.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace riddle::e2e {

// One pixel as 0xRRGGBB.
using Pixel = std::uint32_t;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  // row by row

    Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool operator==(const Image&) const = default;
};

// The palette colour of index 0..15 as a pixel (as the colour-vision aid shows it with
// `colour_aid`).
Pixel palette_pixel(int index, bool colour_aid = false);

// Reads a PNG as 8-bit RGB; throws std::runtime_error when it cannot.
Image read_png(const std::filesystem::path& path);

// Writes an 8-bit RGB PNG; throws std::runtime_error when it cannot.
void write_png(const std::filesystem::path& path, const Image& image);

// The part of `image` at (x, y) of the given size.
Image crop(const Image& image, int x, int y, int width, int height);

// A short account of how two pictures differ ("12 pixels differ, first at (3,4): ...").
std::string describe_difference(const Image& actual, const Image& expected);

}  // namespace riddle::e2e
