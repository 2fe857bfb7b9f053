// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/picture/placement.h"

#include <algorithm>
#include <cstring>

namespace riddle {

namespace {

// The smallest whole number at least a / b (a, b > 0), at least 1.
int multiple_at_least(long long a, long long b) {
    return std::max(1, static_cast<int>((a + b - 1) / b));
}

Placement fill_picture(int view_width, int view_height) {
    int width = view_width;
    int height = view_height;
    // Width against height: the side that limits the fit is taken whole.
    if (1LL * view_width * kScreenHeight <= 1LL * view_height * kScreenWidth)
        height = static_cast<int>((2LL * view_width * kScreenHeight + kScreenWidth) /
                                  (2LL * kScreenWidth));
    else
        width = static_cast<int>((2LL * view_height * kScreenWidth + kScreenHeight) /
                                 (2LL * kScreenHeight));
    width = std::max(1, width);
    height = std::max(1, height);
    const int scale =
        std::max(multiple_at_least(width, kScreenWidth), multiple_at_least(height, kScreenHeight));
    return {scale, (view_width - width) / 2, (view_height - height) / 2, width, height, true};
}

}  // namespace

Placement place_picture(int view_width, int view_height, Scaling scaling) {
    if (scaling == Scaling::Fill) return fill_picture(view_width, view_height);
    const int scale = std::max(1, std::min(view_width / kScreenWidth, view_height / kScreenHeight));
    const int width = kScreenWidth * scale;
    const int height = kScreenHeight * scale;
    return {scale, (view_width - width) / 2, (view_height - height) / 2, width, height};
}

ViewRows view_rows(const Placement& p, int first_row, int end_row) {
    if (!p.fill) return {p.top + first_row * p.scale, p.top + end_row * p.scale};
    // A view row mixes the frame rows within half an enlarged pixel of its centre: one more row
    // each side holds every row such a frame row reaches.
    const int first = static_cast<int>(1LL * first_row * p.height / kScreenHeight) - 1;
    const int end =
        static_cast<int>((1LL * end_row * p.height + kScreenHeight - 1) / kScreenHeight) + 1;
    return {p.top + std::max(0, first), p.top + std::min(p.height, end)};
}

PointerEvent pointer_at(const Placement& p, PointerKind kind, int x, int y) {
    // Scaled up by the picture's size and then divided by the view's, which for a whole scale
    // rounds to the same floats as a division by the scale.
    const auto width = static_cast<float>(p.width);
    const auto height = static_cast<float>(p.height);
    return {kind, (static_cast<float>(x - p.left) + 0.5f) * kScreenWidth / width,
            (static_cast<float>(y - p.top) + 0.5f) * kScreenHeight / height,
            static_cast<float>(kSwipeWindowPixels * kScreenWidth) / width};
}

bool row_differs(const FramePixels& a, const FramePixels& b, int y) {
    const std::size_t at = static_cast<std::size_t>(y) * kScreenWidth;
    return std::memcmp(a.data() + at, b.data() + at, kScreenWidth) != 0;
}

}  // namespace riddle
