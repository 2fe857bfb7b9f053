// SPDX-License-Identifier: GPL-2.0-or-later
// The picture filling a view (platform/picture/placement.h, Scaling::Fill): the frame enlarged by
// the placement's whole multiple, nearest neighbour, then reduced bilinearly to the placed size.
// Each pixel drawn mixes at most two neighbouring frame pixels along each side, a frame pixel's
// edge blurs over at most one pixel, and no line of the frame is lost: where the placed size is a
// whole multiple, the picture is that multiple exactly.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/frame.h"
#include "platform/picture/placement.h"

namespace riddle {

// Draws rows [first, end) of the placed picture (0 is its top row, `p.height` its end) of `frame`
// in the shown palette into `out`, the left pixel of row `first`, in `format`, rows `stride` bytes
// apart. `p` is a fill placement.
void draw_filled_rows(const FramePixels& frame, const Placement& p, int first, int end,
                      const PixelFormat& format, std::uint8_t* out, std::size_t stride);

}  // namespace riddle
