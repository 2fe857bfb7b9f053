// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/picture/filled_picture.h"

#include <algorithm>
#include <array>
#include <vector>

namespace riddle {

namespace {

constexpr int kOne = 256;  // a whole weight

// Along one side: the frame pixel `from` mixed with the next one, which weighs `next` of kOne.
struct Tap {
    int from;
    int next;
};

// The taps of `length` pixels drawn from `source` frame pixels enlarged `scale` times: each
// pixel's centre sampled bilinearly in the enlargement. In halves of an enlarged pixel over
// `length`, the sample lies at (2i + 1) * enlarged - length, whole numbers throughout.
std::vector<Tap> side_taps(int length, int source, int scale) {
    const long long enlarged = 1LL * source * scale;
    const long long step = 2LL * length;
    std::vector<Tap> taps(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        const long long at = (2LL * i + 1) * enlarged - length;
        Tap& tap = taps[static_cast<std::size_t>(i)];
        if (at <= 0) {
            tap = {0, 0};
            continue;
        }
        const long long texel = at / step;
        if (texel >= enlarged - 1) {
            tap = {source - 1, 0};
            continue;
        }
        const int from = static_cast<int>(texel / scale);
        const int to = static_cast<int>((texel + 1) / scale);
        const int next = static_cast<int>(((at % step) * kOne + length) / step);
        if (from == to || next == 0)
            tap = {from, 0};
        else if (next == kOne)
            tap = {to, 0};
        else
            tap = {from, next};
    }
    return taps;
}

int mix(int a, int b, int c, int d, int across, int down) {
    const int top = a * (kOne - across) + b * across;
    const int bottom = c * (kOne - across) + d * across;
    return (top * (kOne - down) + bottom * down + kOne * kOne / 2) / (kOne * kOne);
}

}  // namespace

void draw_filled_rows(const FramePixels& frame, const Placement& p, int first, int end,
                      const PixelFormat& format, std::uint8_t* out, std::size_t stride) {
    first = std::max(first, 0);
    end = std::min(end, p.height);
    if (first >= end) return;
    const std::vector<Tap> columns = side_taps(p.width, kScreenWidth, p.scale);
    const std::vector<Tap> rows = side_taps(p.height, kScreenHeight, p.scale);
    const std::array<Rgb, 16>& palette = shown_palette();
    const auto red = static_cast<std::size_t>(format.red);
    const auto green = static_cast<std::size_t>(format.green);
    const auto blue = static_cast<std::size_t>(format.blue);
    for (int y = first; y < end; ++y) {
        const Tap down = rows[static_cast<std::size_t>(y)];
        const std::uint8_t* upper =
            frame.data() + static_cast<std::size_t>(down.from) * kScreenWidth;
        const std::uint8_t* lower = down.next != 0 ? upper + kScreenWidth : upper;
        std::uint8_t* pixel = out + static_cast<std::size_t>(y - first) * stride;
        for (const Tap across : columns) {
            const std::size_t right = across.from + (across.next != 0 ? 1 : 0);
            const Rgb& a = palette[upper[across.from] & 15];
            const Rgb& b = palette[upper[right] & 15];
            const Rgb& c = palette[lower[across.from] & 15];
            const Rgb& d = palette[lower[right] & 15];
            pixel[red] = static_cast<std::uint8_t>(mix(a.r, b.r, c.r, d.r, across.next, down.next));
            pixel[green] =
                static_cast<std::uint8_t>(mix(a.g, b.g, c.g, d.g, across.next, down.next));
            pixel[blue] =
                static_cast<std::uint8_t>(mix(a.b, b.b, c.b, d.b, across.next, down.next));
            if (format.alpha >= 0) pixel[format.alpha] = 255;
            pixel += format.bytes;
        }
    }
}

}  // namespace riddle
