// SPDX-License-Identifier: GPL-2.0-or-later
// Where a window shows the picture: the largest whole multiple of 640x480 that fits, centred
// with black bars around it (below 640x480 it keeps its size and is cut at the edges). The same
// placement takes the pointer back from window pixels to frame pixels.
#pragma once

#include "platform/frame.h"
#include "platform/pointer_queue.h"

namespace riddle {

struct Placement {
    int scale, left, top, width, height;
};

// The picture's place in a view of `view_width` x `view_height` pixels.
Placement place_picture(int view_width, int view_height);

// A pointer event of `kind` at the centre of window pixel (x, y), in frame coordinates; a press
// carries the reach of a swipe of kSwipeWindowPixels on the window.
inline constexpr int kSwipeWindowPixels = 16;
PointerEvent pointer_at(const Placement& p, PointerKind kind, int x, int y);

// True when row `y` of the two frames differs.
bool row_differs(const FramePixels& a, const FramePixels& b, int y);

}  // namespace riddle
