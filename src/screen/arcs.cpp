// SPDX-License-Identifier: GPL-2.0-or-later
// Circles and arcs: one quarter circle is stepped in double precision, thinned so that the
// curve stays 8-connected without doubled corners, and mirrored into the four quadrants; each
// mirrored pixel is drawn when its angle lies on the arc.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

#include "platform/failure.h"
#include "screen/screen.h"
#include "screen/screen_state.h"

namespace riddle {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// No circle of the game comes near this; larger ones would take unbounded time to step.
constexpr double kMaxRadius = 1 << 20;

struct Offset {
    int x, y;
};

bool angle_in_range(double a) {
    return a >= 0.0 && a <= kTwoPi;
}

}  // namespace

void draw_arc(double cx, double cy, double radius, int colour, double start, double end) {
    const double rx = std::fabs(radius);
    if (!angle_in_range(start) || !angle_in_range(end) || !(rx <= kMaxRadius)) {
        report_failure(kIllegalFunctionCall, "draw_arc");
        return;
    }
    const ScreenState& s = screen_state();
    const Rect clip = s.clip;
    const int x0 = round_away(cx) + s.origin_x;
    const int y0 = round_away(cy) + s.origin_y;
    const double ry = rx;  // square pixels
    if (x0 + rx < clip.x1 || x0 - rx > clip.x2 || y0 + ry < clip.y1 || y0 - ry > clip.y2) return;

    auto on_arc = [&](double phi) {
        return start <= end ? (start <= phi && phi <= end) : (phi <= end || phi >= start);
    };
    FrameWrite write;
    auto emit = [&](Offset p, double theta) {
        if (on_arc(theta)) plot(x0 + p.x, y0 + p.y, colour, clip);
        if (on_arc(kPi - theta)) plot(x0 - p.x, y0 + p.y, colour, clip);
        if (on_arc(kPi + theta)) plot(x0 - p.x, y0 - p.y, colour, clip);
        if (on_arc(kTwoPi - theta)) plot(x0 + p.x, y0 - p.y, colour, clip);
    };

    // The arc rule takes the integer part of the value plus one half, here and below.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    const std::int64_t steps = static_cast<std::int64_t>(2.0 * kPi * rx / 4.0 + 0.5);
    const double step = steps == 0 ? 0.0 : (kPi / 2.0) / static_cast<double>(steps);
    const double cos_step = std::cos(step);
    const double sin_step = std::sin(step);
    double c = 1.0;
    double d = 0.0;  // zero or negative: the quarter above the centre
    double theta = 0.0;
    // Truncation of d*ry - 0.5 rounds the non-positive d*ry half away from zero.
    auto offset = [&] {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return Offset{static_cast<int>(c * rx + 0.5), static_cast<int>(d * ry - 0.5)};
    };

    Offset last = offset();
    emit(last, theta);
    Offset pending = last;
    for (std::int64_t k = 1; k <= steps; ++k) {
        const double next_c = c * cos_step + d * sin_step;
        const double next_d = d * cos_step - c * sin_step;
        c = next_c;
        d = next_d;
        theta += step;
        const Offset p = offset();
        if (std::abs(p.x - last.x) > 1 || std::abs(p.y - last.y) > 1) {
            emit(pending, theta);
            last = pending;
        }
        pending = p;
    }
    emit(pending, theta);
}

}  // namespace riddle
