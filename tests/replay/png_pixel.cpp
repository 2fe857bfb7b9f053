// SPDX-License-Identifier: GPL-2.0-or-later
// png-pixel FILE X Y [W H]: prints the palette index of the pixel's colour, or "rgb R G B" when
// it is not a palette colour. With W and H, prints the distinct colours of the W x H rectangle
// whose top-left pixel is (X, Y), one a line in ascending order. Exits 1 when the file cannot
// be read or a pixel asked for is outside it.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/frame.h"

namespace {

std::string colour_name(const unsigned char* p) {
    for (std::size_t i = 0; i < riddle::kPalette.size(); ++i) {
        const riddle::Rgb& c = riddle::kPalette[i];
        if (c.r == p[0] && c.g == p[1] && c.b == p[2]) return std::to_string(i);
    }
    return "rgb " + std::to_string(p[0]) + " " + std::to_string(p[1]) + " " + std::to_string(p[2]);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 6) {
        std::fprintf(stderr, "usage: png-pixel FILE X Y [W H]\n");
        return 2;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, argv[1]) == 0) {
        std::fprintf(stderr, "png-pixel: %s: %s\n", argv[1], image.message);
        return 1;
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) {
        std::fprintf(stderr, "png-pixel: %s: %s\n", argv[1], image.message);
        return 1;
    }
    const long x = std::strtol(argv[2], nullptr, 10);
    const long y = std::strtol(argv[3], nullptr, 10);
    const long w = argc == 6 ? std::strtol(argv[4], nullptr, 10) : 1;
    const long h = argc == 6 ? std::strtol(argv[5], nullptr, 10) : 1;
    if (x < 0 || y < 0 || w < 1 || h < 1 || x + w > static_cast<long>(image.width) ||
        y + h > static_cast<long>(image.height)) {
        std::fprintf(stderr, "png-pixel: (%ld,%ld) %ldx%ld is outside the %ux%u picture\n", x, y, w,
                     h, image.width, image.height);
        return 1;
    }
    std::set<std::string> colours;
    for (long row = y; row < y + h; ++row) {
        for (long column = x; column < x + w; ++column) {
            const unsigned char* p =
                &rgb[(static_cast<std::size_t>(row) * image.width + column) * 3];
            colours.insert(colour_name(p));
        }
    }
    for (const std::string& c : colours) std::printf("%s\n", c.c_str());
    return 0;
}
