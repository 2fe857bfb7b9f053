// png-pixel FILE X Y: prints the palette index of the pixel's colour, or "rgb R G B" when it
// is not a palette colour. Exits 1 when the file cannot be read or (X, Y) is outside it.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/frame.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: png-pixel FILE X Y\n");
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
    if (x < 0 || y < 0 || x >= static_cast<long>(image.width) ||
        y >= static_cast<long>(image.height)) {
        std::fprintf(stderr, "png-pixel: (%ld,%ld) is outside the %ux%u picture\n", x, y,
                     image.width, image.height);
        return 1;
    }
    const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * image.width + x) * 3];
    for (std::size_t i = 0; i < riddle::kPalette.size(); ++i) {
        const riddle::Rgb& c = riddle::kPalette[i];
        if (c.r == p[0] && c.g == p[1] && c.b == p[2]) {
            std::printf("%zu\n", i);
            return 0;
        }
    }
    std::printf("rgb %d %d %d\n", p[0], p[1], p[2]);
    return 0;
}
