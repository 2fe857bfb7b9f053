// SPDX-License-Identifier: GPL-2.0-or-later
#include "device_picture.h"

#include <algorithm>
#include <sstream>

#include "platform/frame.h"
#include "platform/picture/placement.h"

namespace riddle::e2e {

namespace {

// Compares against the 16 entries one by one, so a colour even one step off an entry counts as
// outside the palette.
bool in_palette(Pixel pixel) {
    for (int i = 0; i < 16; ++i)
        if (palette_pixel(i) == pixel) return true;
    return false;
}

// The coordinates go in before std::hex, which would otherwise turn them hexadecimal too. The
// colour is not padded: 0x000080 reads "#80".
std::string at(int x, int y, Pixel pixel) {
    std::ostringstream text;
    text << "(" << x << "," << y << ") is #" << std::hex << pixel;
    return text.str();
}

}  // namespace

DevicePicture read_device_picture(const Image& shot) {
    DevicePicture seen;
    // Counted over the whole screenshot, bars included, and before the scan below, whose early
    // returns would otherwise leave it at 0 beside a fault.
    seen.blended = std::count_if(shot.pixels.begin(), shot.pixels.end(),
                                 [](Pixel p) { return !in_palette(p); });
    const Placement p = place_picture(shot.width, shot.height);
    Image frame{kScreenWidth, kScreenHeight, std::vector<Pixel>(kScreenWidth * kScreenHeight)};
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const Pixel pixel = shot.at(x, y);
            const bool inside =
                x >= p.left && y >= p.top && x < p.left + p.width && y < p.top + p.height;
            if (!inside) {
                if (pixel != palette_pixel(0)) {
                    seen.fault = "the bar pixel " + at(x, y, pixel) + ", not black";
                    return seen;
                }
                continue;
            }
            // Undoes the scaling: with left 0 and scale 2, device columns 2 and 3 both give i = 1.
            const int i = (x - p.left) / p.scale;
            const int j = (y - p.top) / p.scale;
            Pixel& picture = frame.pixels[static_cast<std::size_t>(j) * kScreenWidth + i];
            // The scan runs row by row from the top left, so a square's top left pixel is stored
            // before any other pixel of that square is compared with it. Only this one needs the
            // palette check, as the others must equal it.
            const bool first = (x - p.left) % p.scale == 0 && (y - p.top) % p.scale == 0;
            if (first) {
                if (!in_palette(pixel)) {
                    seen.fault = "the pixel " + at(x, y, pixel) + ", of no palette colour";
                    return seen;
                }
                picture = pixel;
            } else if (pixel != picture) {
                seen.fault = "the pixel " + at(x, y, pixel) + " differs within its picture pixel";
                return seen;
            }
        }
    }
    // Set only once every pixel has passed, so a frame that is present is an exact one.
    seen.frame = std::move(frame);
    return seen;
}

std::optional<TitleBar> find_title_bar(const Image& shot, Pixel bar) {
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            if (shot.at(x, y) != bar) continue;
            int bottom = y;
            while (bottom < shot.height && shot.at(x, bottom) == bar) ++bottom;
            // Searching inwards from the right edge passes over gaps the title leaves in the row.
            // It needs no bounds check, since it stops at x at the latest. `right` is one past the
            // bar's last pixel.
            int right = shot.width;
            while (shot.at(right - 1, y) != bar) --right;
            return TitleBar{x, y, right - x, bottom - y};
        }
    return std::nullopt;
}

std::optional<Image> below_title_bar(const Image& shot, Pixel bar, int width, int height,
                                     std::string& fault) {
    const std::optional<TitleBar> found = find_title_bar(shot, bar);
    if (!found) {
        fault = "no title bar showed";
        return std::nullopt;
    }
    if (found->width != width) {
        fault = "the title bar was " + std::to_string(found->width) + " pixels wide, not " +
                std::to_string(width);
        return std::nullopt;
    }
    const int top = found->top + found->height;
    // Only the height can overrun, as the bar, already found to be `width` wide, lies within the
    // screenshot. With 1080 rows and a height of 960, a top of 120 still fits.
    if (top + height > shot.height) {
        fault = "the window's content runs off the screen";
        return std::nullopt;
    }
    return crop(shot, found->left, top, width, height);
}

}  // namespace riddle::e2e
