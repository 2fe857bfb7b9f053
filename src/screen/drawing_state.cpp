// SPDX-License-Identifier: GPL-2.0-or-later
// Opening the screen, the drawing state (colours, text cursor, viewport), clearing and rounding.
#include <algorithm>
#include <cmath>

#include "platform/failure.h"
#include "screen/screen.h"
#include "screen/screen_state.h"

namespace riddle {

namespace {

// Far beyond any screen coordinate, so that saturation never changes a visible pixel while
// keeping the conversion to int defined for any input.
constexpr double kCoordinateLimit = 1 << 30;

int saturate(double r) {
    if (std::isnan(r)) return 0;
    return static_cast<int>(std::clamp(r, -kCoordinateLimit, kCoordinateLimit));
}

bool on_screen(int x, int y) {
    return kWholeScreen.contains(x, y);
}

}  // namespace

ScreenState& screen_state() {
    static ScreenState state;
    return state;
}

int round_even(double v) {
    return saturate(std::nearbyint(v));
}

int round_away(double v) {
    return saturate(std::round(v));
}

void fill_rect(const Rect& r, int colour) {
    for (int y = r.y1; y <= r.y2; ++y) {
        std::fill_n(&frame().at(r.x1, y), r.x2 - r.x1 + 1, static_cast<std::uint8_t>(colour & 15));
    }
}

void open_screen() {
    FrameWrite write;
    frame().pixels.fill(0);
    screen_state() = ScreenState{};
}

void set_color(int fg) {
    if (fg < 0 || fg > 15) {
        report_failure(kIllegalFunctionCall, "set_color");
        return;
    }
    screen_state().foreground = fg;
}

void set_text_pos(int row, int column) {
    if (row < 1 || row > kTextRows || column < 1 || column > kTextColumns) {
        report_failure(kIllegalFunctionCall, "set_text_pos");
        return;
    }
    screen_state().row = row;
    screen_state().column = column;
}

void set_cursor_visible(bool on) {
    screen_state().cursor_visible = on;
}

void clear_screen(ClearMode mode) {
    ScreenState& s = screen_state();
    {
        FrameWrite write;
        fill_rect(mode == ClearMode::Text ? kWholeScreen : s.clip, s.background);
    }
    s.row = 1;
    s.column = 1;
}

void set_view(int x1, int y1, int x2, int y2) {
    if (!on_screen(x1, y1) || !on_screen(x2, y2)) {
        report_failure(kIllegalFunctionCall, "set_view");
        return;
    }
    ScreenState& s = screen_state();
    s.clip = Rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    s.origin_x = s.clip.x1;
    s.origin_y = s.clip.y1;
}

void reset_view() {
    ScreenState& s = screen_state();
    s.clip = kWholeScreen;
    s.origin_x = 0;
    s.origin_y = 0;
}

int text_row() {
    return screen_state().row;
}
int text_column() {
    return screen_state().column;
}
int foreground_color() {
    return screen_state().foreground;
}
bool cursor_visible() {
    return screen_state().cursor_visible;
}

int pixel(int x, int y) {
    if (!on_screen(x, y)) return -1;
    return frame().at(x, y);
}

}  // namespace riddle
