// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/backends/wayland/surface_size.h"

#include "platform/frame.h"
#include "platform/picture/window_scale.h"

namespace riddle {

namespace {

// Converts window sizes between logical units and device pixels in integer arithmetic, with scales
// in 120ths. The opening size is chosen in device pixels, then converted back through the same
// rounding.
int device_length(int logical, int scale120) {
    return (logical * scale120 + kWholeScale / 2) / kWholeScale;
}

int logical_length(int device, int scale120) {
    // Division truncates, so this may start short, and scale120 must not be zero: 5 pixels at 160
    // start at 3, which gives 4, so the loop steps to 4.
    int logical = device * kWholeScale / scale120;
    while (device_length(logical, scale120) < device) ++logical;
    return logical;
}

}  // namespace

Size device_size(Size logical, int scale120) {
    return {device_length(logical.width, scale120), device_length(logical.height, scale120)};
}

Size logical_size(Size device, int scale120) {
    return {logical_length(device.width, scale120), logical_length(device.height, scale120)};
}

Size opening_size(Size mode, int scale120) {
    // cppcheck-suppress unreadVariable ; read in the size below (cppcheck misses it there)
    const int whole = initial_window_scale(mode.width, mode.height);
    return logical_size({kScreenWidth * whole, kScreenHeight * whole}, scale120);
}

int scale_of_logical_size(Size mode, Size logical, int whole_scale) {
    if (mode.width <= 0 || logical.width <= 0) return whole_scale * kWholeScale;
    // Adding half the divisor rounds to nearest: 2560 over 1707 gives 180, where truncation would
    // give 179.
    return (mode.width * kWholeScale + logical.width / 2) / logical.width;
}

}  // namespace riddle
