// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frame.h"

namespace riddle {

Frame& frame() {
    static Frame the_frame;
    return the_frame;
}

void frame_to_rgb(const std::array<std::uint8_t, kScreenWidth * kScreenHeight>& pixels,
                  std::uint8_t* rgb_out) {
    for (std::uint8_t index : pixels) {
        const Rgb& c = kPalette[index & 15];
        *rgb_out++ = c.r;
        *rgb_out++ = c.g;
        *rgb_out++ = c.b;
    }
}

}  // namespace riddle
