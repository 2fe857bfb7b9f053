// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/picture/placement.h"

#include <algorithm>
#include <cstring>

namespace riddle {

Placement place_picture(int view_width, int view_height) {
    const int scale = std::max(1, std::min(view_width / kScreenWidth, view_height / kScreenHeight));
    const int width = kScreenWidth * scale;
    const int height = kScreenHeight * scale;
    return {scale, (view_width - width) / 2, (view_height - height) / 2, width, height};
}

PointerEvent pointer_at(const Placement& p, PointerKind kind, int x, int y) {
    const auto scale = static_cast<float>(p.scale);
    return {kind, (static_cast<float>(x - p.left) + 0.5f) / scale,
            (static_cast<float>(y - p.top) + 0.5f) / scale, kSwipeWindowPixels / scale};
}

bool row_differs(const FramePixels& a, const FramePixels& b, int y) {
    const std::size_t at = static_cast<std::size_t>(y) * kScreenWidth;
    return std::memcmp(a.data() + at, b.data() + at, kScreenWidth) != 0;
}

}  // namespace riddle
