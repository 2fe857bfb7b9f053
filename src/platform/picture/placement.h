// SPDX-License-Identifier: GPL-2.0-or-later
// Where a window shows the picture, centred with black bars around it. By default at the largest
// whole multiple of 640x480 that fits (below 640x480 it keeps its size and is cut at the edges);
// filling, at the largest size that fits, drawn by filled_picture.h. The same placement takes the
// pointer back from window pixels to frame pixels.
#pragma once

#include "platform/frame.h"
#include "platform/pointer_queue.h"

namespace riddle {

// How the picture is scaled to a window: whole multiples of its pixels, or filling the window.
enum class Scaling { Whole, Fill };

struct Placement {
    // Whole: the multiple of each picture pixel. Fill: the smallest whole multiple at least as
    // large as the fit, the enlargement that is reduced to width x height.
    int scale, left, top, width, height;
    bool fill = false;
};

// The picture's place in a view of `view_width` x `view_height` pixels. Filling, the picture
// takes the whole width or the whole height, the other side rounded to the nearest pixel.
Placement place_picture(int view_width, int view_height, Scaling scaling = Scaling::Whole);

// The rows [first, end) of view pixels that show frame rows [first_row, end_row): all those
// whose colour those rows take part in.
struct ViewRows {
    int first, end;
};
ViewRows view_rows(const Placement& p, int first_row, int end_row);

// A pointer event of `kind` at the centre of window pixel (x, y), in frame coordinates; a press
// carries the reach of a swipe of kSwipeWindowPixels on the window.
inline constexpr int kSwipeWindowPixels = 16;
PointerEvent pointer_at(const Placement& p, PointerKind kind, int x, int y);

// True when row `y` of the two frames differs.
bool row_differs(const FramePixels& a, const FramePixels& b, int y);

}  // namespace riddle
