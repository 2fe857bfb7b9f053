// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/gestures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/state.h"
#include "platform/keys/keymap.h"

namespace riddle {

namespace {

// A point's place in the flat view's frame: s along P->Q, t along Q->R, each in [0, 1) inside.
struct FramePlace {
    double s, t;
    bool inside() const { return s >= 0 && s < 1 && t >= 0 && t < 1; }
};

FramePlace place_in(const FlatView& view, float x, float y) {
    const float* f = view.frame;
    const double ux = f[2] - f[0], uy = f[3] - f[1];  // P -> Q
    const double vx = f[4] - f[2], vy = f[5] - f[3];  // Q -> R
    const double dx = x - f[0], dy = y - f[1];
    const double det = ux * vy - uy * vx;
    return {(dx * vy - dy * vx) / det, (ux * dy - uy * dx) / det};
}

KeyStroke stroke(Key key, char32_t character = 0) {
    return *bios_code({key, character, {}});
}

void append(std::vector<KeyStroke>& keys, int count, Key more, Key fewer) {
    for (int i = 0; i < std::abs(count); ++i) keys.push_back(stroke(count > 0 ? more : fewer));
}

// Whole cells from the frame position, 1..n.
int cell(double along, int n) {
    return std::min(n, static_cast<int>(std::floor(along * n)) + 1);
}

}  // namespace

FlatView current_flat_view() {
    FlatView view{{P2[36], P2[37], P2[38], P2[39], P2[40], P2[41]},
                  static_cast<int>(CAT),
                  static_cast<int>(CSX),
                  static_cast<int>(CSY),
                  A.n() > 0 && SYUURYOU == 0 && CARSOLCLR == 1};
    return view;
}

void GestureRecogniser::feed(const PointerEvent& event, const FlatView& view,
                             std::vector<KeyStroke>& keys) {
    switch (event.kind) {
        case PointerKind::Down:
            press_.reset();
            if (place_in(view, event.x, event.y).inside()) press_ = event;
            return;
        case PointerKind::Cancel:
            press_.reset();
            return;
        case PointerKind::WheelUp:
        case PointerKind::WheelDown:
            if (view.playing)
                keys.push_back(
                    stroke(Key::Character, event.kind == PointerKind::WheelUp ? U'9' : U'7'));
            return;
        case PointerKind::Up:
            break;
    }
    if (!press_) return;
    const PointerEvent press = *press_;
    press_.reset();
    if (!view.playing) return;
    const FramePlace at = place_in(view, press.x, press.y);
    append(keys, cell(at.s, view.n) - view.column, Key::Right, Key::Left);
    append(keys, cell(at.t, view.n) - view.row, Key::Up, Key::Down);
    const float dx = event.x - press.x;
    const float dy = event.y - press.y;
    if (std::max(std::abs(dx), std::abs(dy)) < press.reach) return;
    const char32_t turn =
        std::abs(dx) >= std::abs(dy) ? (dx > 0 ? U'6' : U'4') : (dy < 0 ? U'8' : U'2');
    keys.push_back(stroke(Key::Character, turn));
}

}  // namespace riddle
