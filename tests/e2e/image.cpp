// SPDX-License-Identifier: GPL-2.0-or-later
#include "image.h"

#include <png.h>

#include <cstdio>
#include <stdexcept>

#include "platform/frame.h"

namespace riddle::e2e {

Pixel palette_pixel(int index, bool colour_aid) {
    const Rgb c = (colour_aid ? kColourAidPalette : kPalette).at(static_cast<std::size_t>(index));
    return (Pixel{c.r} << 16) | (Pixel{c.g} << 8) | Pixel{c.b};
}

Image read_png(const std::filesystem::path& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str()))
        throw std::runtime_error("cannot read " + path.string() + ": " + png.message);
    png.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr))
        throw std::runtime_error("cannot decode " + path.string() + ": " + png.message);
    Image image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
    image.pixels.resize(rgb.size() / 3);
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = (Pixel{rgb[3 * i]} << 16) | (Pixel{rgb[3 * i + 1]} << 8) | rgb[3 * i + 2];
    return image;
}

void write_png(const std::filesystem::path& path, const Image& image) {
    std::vector<std::uint8_t> rgb(image.pixels.size() * 3);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        rgb[3 * i] = static_cast<std::uint8_t>(image.pixels[i] >> 16);
        rgb[3 * i + 1] = static_cast<std::uint8_t>(image.pixels[i] >> 8);
        rgb[3 * i + 2] = static_cast<std::uint8_t>(image.pixels[i]);
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + path.string() + ": " + png.message);
}

Image crop(const Image& image, int x, int y, int width, int height) {
    Image part{width, height, {}};
    part.pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column)
            part.pixels.push_back(image.at(column, row));
    return part;
}

std::string describe_difference(const Image& actual, const Image& expected) {
    if (actual.width != expected.width || actual.height != expected.height)
        return "size " + std::to_string(actual.width) + "x" + std::to_string(actual.height) +
               " instead of " + std::to_string(expected.width) + "x" +
               std::to_string(expected.height);
    long differing = 0;
    std::string first;
    for (int y = 0; y < actual.height; ++y)
        for (int x = 0; x < actual.width; ++x) {
            if (actual.at(x, y) == expected.at(x, y)) continue;
            if (differing++ == 0) {
                char text[96];
                std::snprintf(text, sizeof text, ", first at (%d,%d): #%06x instead of #%06x", x, y,
                              actual.at(x, y), expected.at(x, y));
                first = text;
            }
        }
    return std::to_string(differing) + " pixels differ" + first;
}

}  // namespace riddle::e2e
