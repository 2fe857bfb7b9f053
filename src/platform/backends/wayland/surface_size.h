// SPDX-License-Identifier: GPL-2.0-or-later
// Sizes of the Wayland window: the compositor speaks of surface sizes in logical units, the
// program draws whole device pixels. A scale is kept in 120ths, as wp_fractional_scale_v1 sends
// it (an integer output scale s is 120 s).
#pragma once

namespace riddle {

inline constexpr int kWholeScale = 120;

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// The buffer of a surface of `logical` size at `scale120`: each side rounded half away from
// zero, as wp_fractional_scale_v1 asks of a buffer drawn at the preferred scale.
Size device_size(Size logical, int scale120);

// The smallest logical size whose buffer at `scale120` covers `device` pixels.
Size logical_size(Size device, int scale120);

// The window's logical size at its opening on an output of `mode` device pixels at `scale120`:
// its buffer holds the largest whole multiple of 640x480 that fits in 80 % of the output.
Size opening_size(Size mode, int scale120);

// The scale an output's logical size (xdg_output) shows against its mode, in 120ths, the width
// deciding; a whole scale when the logical size is not known.
int scale_of_logical_size(Size mode, Size logical, int whole_scale);

}  // namespace riddle
