// SPDX-License-Identifier: GPL-2.0-or-later
// Makes the program's icons from the game's own picture: a snap of the play screen (640x480)
// whose left isometric view of the cube becomes the icon. The 192x192 square around the view is
// kept, transparent outside the view's hexagon outline, and scaled to each size by averaging
// the area every icon pixel covers.
// Usage: make_icons PLAY.png DIRECTORY SIZE...   writes
// DIRECTORY/SIZExSIZE/apps/twisting-riddle.png
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kSide = 192;            // the square kept from the snap
constexpr int kLeft = 84, kTop = 24;  // its place on the screen
struct Point {
    double x, y;
};
// The view's outline, corners in the square's pixels, going round clockwise on the screen.
constexpr std::array<Point, 6> kHexagon{
    {{96, 16}, {176, 56}, {176, 136}, {96, 176}, {16, 136}, {16, 56}}};

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // straight (not premultiplied) alpha
};

bool read_png(const char* path, Image& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path) == 0) return false;
    png.format = PNG_FORMAT_RGBA;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    return png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr) != 0;
}

bool write_png(const std::filesystem::path& path, const Image& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&png, path.c_str(), 0, image.rgba.data(), 0, nullptr) != 0;
}

// A pixel belongs to the view when it lies inside the hexagon or on its outline: the outline's
// pixels are at most half a pixel across from the ideal edge.
bool in_view(int x, int y) {
    for (std::size_t i = 0; i < kHexagon.size(); ++i) {
        const Point a = kHexagon[i];
        const Point b = kHexagon[(i + 1) % kHexagon.size()];
        const double cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
        if (cross < -0.5 * std::hypot(b.x - a.x, b.y - a.y)) return false;
    }
    return true;
}

Image crop_view(const Image& snap) {
    Image icon{kSide, kSide, std::vector<std::uint8_t>(kSide * kSide * 4)};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const std::uint8_t* from = &snap.rgba[((kTop + y) * snap.width + kLeft + x) * 4];
            std::uint8_t* to = &icon.rgba[(y * kSide + x) * 4];
            std::copy(from, from + 3, to);
            to[3] = in_view(x, y) ? 255 : 0;
        }
    return icon;
}

// How much of source pixel `from + k` output pixel `i` covers, as a share of the output pixel.
struct Span {
    int from = 0;
    std::vector<double> weights;
};
Span span_of(int i, double scale) {
    const double begin = i * scale, end = (i + 1) * scale;
    Span span{static_cast<int>(std::floor(begin)), {}};
    for (int j = span.from; j < end; ++j)
        span.weights.push_back((std::min<double>(j + 1, end) - std::max<double>(j, begin)) / scale);
    return span;
}

// Area-average resampling; colours are weighted by their alpha, so the transparent outside
// does not darken the outline.
Image scaled(const Image& from, int size) {
    Image to{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
    const double scale = static_cast<double>(from.width) / size;
    for (int y = 0; y < size; ++y) {
        const Span rows = span_of(y, scale);
        for (int x = 0; x < size; ++x) {
            const Span columns = span_of(x, scale);
            std::array<double, 4> sum{};
            for (std::size_t r = 0; r < rows.weights.size(); ++r)
                for (std::size_t c = 0; c < columns.weights.size(); ++c) {
                    const std::uint8_t* pixel =
                        &from.rgba[((rows.from + r) * from.width + columns.from + c) * 4];
                    const double weight = rows.weights[r] * columns.weights[c] * pixel[3];
                    for (int k = 0; k < 3; ++k) sum[k] += weight * pixel[k];
                    sum[3] += weight;
                }
            std::uint8_t* out = &to.rgba[(y * size + x) * 4];
            for (int k = 0; k < 3; ++k)
                out[k] = static_cast<std::uint8_t>(sum[3] > 0 ? std::lround(sum[k] / sum[3]) : 0);
            out[3] = static_cast<std::uint8_t>(std::lround(sum[3]));
        }
    }
    return to;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: make_icons PLAY.png DIRECTORY SIZE...\n");
        return 2;
    }
    Image snap;
    if (!read_png(argv[1], snap) || snap.width != 640 || snap.height != 480) {
        std::fprintf(stderr, "make_icons: %s is not a 640x480 PNG\n", argv[1]);
        return 1;
    }
    const Image view = crop_view(snap);
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 16 || size > 1024) {
            std::fprintf(stderr, "make_icons: size %s out of range 16-1024\n", argv[i]);
            return 2;
        }
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path directory = std::filesystem::path(argv[2]) / name / "apps";
        std::filesystem::create_directories(directory);
        if (!write_png(directory / "twisting-riddle.png", scaled(view, size))) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", directory.c_str());
            return 1;
        }
    }
    return 0;
}
