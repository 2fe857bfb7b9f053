// SPDX-License-Identifier: GPL-2.0-or-later
// Lines and rectangle outlines: whole end points, clipped to the viewport, then stepped along
// the major axis with the minor coordinate accumulated in single precision.
#include <cmath>
#include <cstdlib>

#include "screen/screen.h"
#include "screen/screen_state.h"

namespace riddle {

namespace {

struct Segment {
    int x1, y1, x2, y2;
};

// Clips the segment to `r` (Liang-Barsky); the clipped end points are rounded like any other
// coordinate. False when no part of it lies inside.
bool clip_segment(Segment& s, const Rect& r) {
    const double dx = static_cast<double>(s.x2) - s.x1;
    const double dy = static_cast<double>(s.y2) - s.y1;
    double t0 = 0.0;
    double t1 = 1.0;
    // One edge: the segment is inside where p*t <= q.
    auto edge = [&](double p, double q) {
        if (p == 0.0) return q >= 0.0;
        const double t = q / p;
        if (p < 0.0) {
            if (t > t1) return false;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t;
        }
        return true;
    };
    if (!edge(-dx, s.x1 - r.x1) || !edge(dx, r.x2 - s.x1) || !edge(-dy, s.y1 - r.y1) ||
        !edge(dy, r.y2 - s.y1)) {
        return false;
    }
    const Segment whole = s;
    s = Segment{round_even(whole.x1 + t0 * dx), round_even(whole.y1 + t0 * dy),
                round_even(whole.x1 + t1 * dx), round_even(whole.y1 + t1 * dy)};
    return true;
}

// Steps `major` from major1 to major2 one pixel at a time; the minor coordinate starts at
// minor1 and grows by (minor2 - minor1) / |major2 - major1| in single precision, each value
// rounded half away from zero.
template <typename Plot>
void step_line(int major1, int minor1, int major2, int minor2, Plot plot_at) {
    const int steps = std::abs(major2 - major1);
    const int direction = major2 >= major1 ? 1 : -1;
    const float increment =
        steps == 0 ? 0.0f : static_cast<float>(minor2 - minor1) / static_cast<float>(steps);
    float minor = static_cast<float>(minor1);
    int major = major1;
    for (int i = 0; i <= steps; ++i) {
        plot_at(major, static_cast<int>(std::round(minor)));
        major += direction;
        minor += increment;
    }
}

// The line rule on whole absolute pixels, clipped to the clip rectangle.
void raster_line(int x1, int y1, int x2, int y2, int colour) {
    const Rect& clip = screen_state().clip;
    Segment seg{x1, y1, x2, y2};
    if (!clip_segment(seg, clip)) return;
    if (std::abs(seg.y2 - seg.y1) < std::abs(seg.x2 - seg.x1)) {
        step_line(seg.x1, seg.y1, seg.x2, seg.y2, [&](int x, int y) { plot(x, y, colour, clip); });
    } else {
        step_line(seg.y1, seg.x1, seg.y2, seg.x2, [&](int y, int x) { plot(x, y, colour, clip); });
    }
}

void draw_relative(double x1, double y1, double x2, double y2, int colour) {
    const ScreenState& s = screen_state();
    raster_line(round_even(x1) + s.origin_x, round_even(y1) + s.origin_y,
                round_even(x2) + s.origin_x, round_even(y2) + s.origin_y, colour);
}

}  // namespace

void draw_line(double x1, double y1, double x2, double y2, int colour) {
    FrameWrite write;
    draw_relative(x1, y1, x2, y2, colour);
}

void draw_box(double x1, double y1, double x2, double y2, int colour) {
    FrameWrite write;
    draw_relative(x1, y1, x2, y1, colour);
    draw_relative(x2, y1, x2, y2, colour);
    draw_relative(x2, y2, x1, y2, colour);
    draw_relative(x1, y2, x1, y1, colour);
}

}  // namespace riddle
