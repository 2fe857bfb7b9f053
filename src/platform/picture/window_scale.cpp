// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/picture/window_scale.h"

#include "platform/frame.h"

namespace riddle {

namespace {

constexpr double kScreenShare = 0.8;  // of the screen's area the window may take at most

}  // namespace

int initial_window_scale(int screen_width, int screen_height) {
    int scale = 1;
    for (int k = 2;; ++k) {
        const double area = 1.0 * kScreenWidth * k * kScreenHeight * k;
        if (kScreenWidth * k > screen_width || kScreenHeight * k > screen_height ||
            area > kScreenShare * screen_width * screen_height)
            break;
        scale = k;
    }
    return scale;
}

}  // namespace riddle
