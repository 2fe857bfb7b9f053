// SPDX-License-Identifier: GPL-2.0-or-later
// colour-figures: how far apart the six face colours look, for normal vision and under
// simulated protanopia, deuteranopia and tritanopia (Machado's matrices applied to linear RGB
// and to gamma-encoded values), from black, and in greyscale (L*).
//   colour-figures                  the figures of the plain palette and of the aid's
//   colour-figures PLAIN AID ...    the figures of the colours AID.png shows where PLAIN.png, the
//                                   same frame without the aid, shows faces; exits 1 unless the
//                                   aid's figures hold
// From snapshots, each cell (a connected run of one face colour in PLAIN) is read from AID: one
// colour per face, the cell's greyscale mean lies nearest its own face's, and every other pixel
// is as in PLAIN.
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "colour_vision.h"
#include "platform/frame.h"

namespace {

using namespace riddle;
using namespace riddle::colour;

constexpr double kLeastDistance = 20;
constexpr double kLeastLightness = 10;

std::optional<std::vector<Rgb>> read_png(const char* path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path) == 0) {
        std::fprintf(stderr, "colour-figures: %s: %s\n", path, image.message);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> bytes(PNG_IMAGE_SIZE(image));
    if (image.width != kScreenWidth || image.height != kScreenHeight ||
        png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr) == 0) {
        std::fprintf(stderr, "colour-figures: %s: not a 640x480 picture\n", path);
        png_image_free(&image);
        return std::nullopt;
    }
    std::vector<Rgb> pixels(bytes.size() / 3);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = {bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]};
    return pixels;
}

bool same(const Rgb& a, const Rgb& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// The face (1-6) a plain picture's pixel shows, or 0.
int face_of(const Rgb& colour) {
    for (int face = 1; face <= 6; ++face)
        if (same(colour, kPalette[static_cast<std::size_t>(face)])) return face;
    return 0;
}

// Prints the figures of six face colours; false when one falls short of the aid's.
bool print_figures(const char* name, const std::vector<Rgb>& faces) {
    bool holds = true;
    std::printf("%s\n", name);
    for (const Simulation simulation : kSimulations)
        for (const Vision vision : kVisions) {
            const NearestPair pair = nearest_pair(faces, vision, simulation);
            const double black = nearest_to_black(faces, vision, simulation);
            std::printf("  %-13s %-12s nearest faces %zu-%zu %5.1f  nearest to black %5.1f\n",
                        std::string(simulation_name(simulation)).c_str(),
                        std::string(vision_name(vision)).c_str(), pair.first + 1, pair.second + 1,
                        pair.distance, black);
            holds = holds && pair.distance >= kLeastDistance && black >= kLeastDistance;
        }
    std::printf("  greyscale L*:");
    for (const Rgb& face : faces) std::printf(" %.1f", to_lab(face).l);
    const double lightness = nearest_lightness(faces);
    std::printf("  nearest two %.1f apart\n", lightness);
    return holds && lightness >= kLeastLightness;
}

std::vector<Rgb> shown_faces() {
    std::array<std::uint8_t, 6> indices = {1, 2, 3, 4, 5, 6};
    std::array<std::uint8_t, 6 * 3> rgb{};
    palette_to_pixels(indices, kRgbBytes, rgb.data());
    std::vector<Rgb> faces;
    for (std::size_t i = 0; i < 6; ++i)
        faces.push_back({rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]});
    return faces;
}

struct Cell {
    int face = 0;
    double mean = 0, spread = 0;  // greyscale L* of the aid's pixels
};

// The cells of one pair of pictures; false when the aid's picture shows more than one colour
// for a face, or differs from the plain one anywhere else.
bool read_cells(const std::vector<Rgb>& plain, const std::vector<Rgb>& aid,
                std::map<int, Rgb>& face_colours, std::vector<Cell>& cells) {
    std::vector<bool> seen(plain.size(), false);
    for (std::size_t start = 0; start < plain.size(); ++start) {
        const int face = face_of(plain[start]);
        if (face == 0 && !same(plain[start], aid[start])) {
            std::printf("pixel (%zu, %zu) is no face's and yet differs\n", start % kScreenWidth,
                        start / kScreenWidth);
            return false;
        }
        if (face == 0 || seen[start]) continue;
        std::vector<std::size_t> todo = {start};
        seen[start] = true;
        double low = 100, high = 0, sum = 0;
        std::size_t count = 0;
        while (!todo.empty()) {
            const std::size_t at = todo.back();
            todo.pop_back();
            const auto [known, added] = face_colours.emplace(face, aid[at]);
            if (!same(known->second, aid[at])) {
                std::printf("face %d shows two colours\n", face);
                return false;
            }
            const double l = to_lab(aid[at]).l;
            low = std::min(low, l);
            high = std::max(high, l);
            sum += l;
            ++count;
            const int x = static_cast<int>(at % kScreenWidth);
            const int y = static_cast<int>(at / kScreenWidth);
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                if (x + dx < 0 || x + dx >= kScreenWidth || y + dy < 0 || y + dy >= kScreenHeight)
                    continue;
                const std::size_t next = at + static_cast<std::size_t>(dy * kScreenWidth + dx);
                if (seen[next] || face_of(plain[next]) != face) continue;
                seen[next] = true;
                todo.push_back(next);
            }
        }
        cells.push_back({face, sum / static_cast<double>(count), high - low});
    }
    return true;
}

int check_snapshots(int count, char** paths) {
    std::map<int, Rgb> face_colours;
    std::vector<Cell> cells;
    for (int i = 0; i + 1 < count; i += 2) {
        const auto plain = read_png(paths[i]);
        const auto aid = read_png(paths[i + 1]);
        if (!plain || !aid || !read_cells(*plain, *aid, face_colours, cells)) return 1;
    }
    if (face_colours.size() != 6) {
        std::printf("the pictures show %zu faces, not 6\n", face_colours.size());
        return 1;
    }
    std::vector<Rgb> faces;
    for (const auto& [face, colour] : face_colours) faces.push_back(colour);
    bool holds = print_figures("the colours shown", faces);
    std::size_t astray = 0;
    for (const Cell& cell : cells) {
        double nearest = 1e9;
        int nearest_face = 0;
        for (const auto& [face, colour] : face_colours)
            if (const double d = std::abs(to_lab(colour).l - cell.mean); d < nearest) {
                nearest = d;
                nearest_face = face;
            }
        if (nearest_face != cell.face || cell.spread >= kLeastLightness / 2) ++astray;
    }
    std::printf("%zu cells, %zu not nearest their own face in greyscale\n", cells.size(), astray);
    return holds && astray == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        if (argc % 2 == 0) {
            std::fprintf(stderr, "usage: colour-figures [PLAIN.png AID.png]...\n");
            return 2;
        }
        return check_snapshots(argc - 1, argv + 1);
    }
    print_figures("plain palette", shown_faces());
    set_colour_aid(true);
    return print_figures("colour-vision aid", shown_faces()) ? 0 : 1;
}
