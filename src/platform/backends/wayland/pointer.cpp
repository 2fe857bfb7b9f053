// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/backends/wayland/pointer.h"

#include <linux/input-event-codes.h>
#include <wayland-client.h>
#include <wayland-cursor.h>

#include <cmath>
#include <cstdint>

namespace riddle {

namespace {

// Continuous scrolling (a touchpad) makes one wheel step per this much travel, about what one
// notch of a wheel sends.
constexpr double kTravelPerStep = 10.0;
constexpr int kCursorSize = 24;
// wl_pointer's frame and discrete events.
constexpr unsigned int kFramedVersion = 5;

Pointer* of(void* data) {
    return static_cast<Pointer*>(data);
}

}  // namespace

// libwayland aborts on an event whose handler is null, so events of a bound version that need no
// work still get an empty function. Presses, scrolling and motion count only while on_content_
// holds.
const wl_pointer_listener Pointer::kListener = {
    .enter =
        [](void* data, wl_pointer*, std::uint32_t serial, wl_surface* surface, wl_fixed_t x,
           wl_fixed_t y) {
            // The title bar libdecor draws is its own surface, with its own pointer.
            of(data)->on_content_ = surface == of(data)->content_;
            if (of(data)->on_content_)
                of(data)->enter(serial, wl_fixed_to_double(x), wl_fixed_to_double(y));
        },
    .leave =
        [](void* data, wl_pointer*, std::uint32_t, wl_surface*) {
            // leave() must run before the flag is cleared; a pointer that was only over the title
            // bar has nothing to cancel.
            if (of(data)->on_content_) of(data)->leave();
            of(data)->on_content_ = false;
        },
    .motion =
        [](void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y) {
            if (!of(data)->on_content_) return;
            of(data)->x_ = wl_fixed_to_double(x);
            of(data)->y_ = wl_fixed_to_double(y);
        },
    .button =
        [](void* data, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t button,
           std::uint32_t state) {
            if (button == BTN_LEFT && of(data)->on_content_)
                of(data)->button(state == WL_POINTER_BUTTON_STATE_PRESSED);
        },
    .axis =
        [](void* data, wl_pointer*, std::uint32_t, std::uint32_t axis, wl_fixed_t value) {
            if (axis == WL_POINTER_AXIS_VERTICAL_SCROLL && of(data)->on_content_)
                of(data)->axis(wl_fixed_to_double(value));
        },
    .frame = [](void* data, wl_pointer*) { of(data)->frame(); },
    .axis_source = [](void*, wl_pointer*, std::uint32_t) {},
    .axis_stop = [](void*, wl_pointer*, std::uint32_t, std::uint32_t) {},
    .axis_discrete =
        [](void* data, wl_pointer*, std::uint32_t axis, std::int32_t steps) {
            if (axis == WL_POINTER_AXIS_VERTICAL_SCROLL && of(data)->on_content_)
                of(data)->discrete(steps);
        },
    // Version 8's, not bound.
    .axis_value120 = nullptr,
};

Pointer::Pointer(wl_compositor* compositor, wl_shm* shm, wl_surface* content,
                 std::function<void(PointerKind, double, double)> on_event)
    : on_event_(std::move(on_event)),
      content_(content),
      theme_(wl_cursor_theme_load(nullptr, kCursorSize, shm)),
      cursor_surface_(wl_compositor_create_surface(compositor)) {}

Pointer::~Pointer() {
    use(nullptr, 0);
    wl_surface_destroy(cursor_surface_);
    if (theme_ != nullptr) wl_cursor_theme_destroy(theme_);
}

// `version` must be the one `pointer` was bound with: it decides how the pointer is let go here
// and whether axis() waits for a frame event.
void Pointer::use(wl_pointer* pointer, unsigned int version) {
    if (pointer_ != nullptr) {
        // The release request tells the compositor and exists from version 3; before that only the
        // client's own proxy can be destroyed.
        if (version_ >= WL_POINTER_RELEASE_SINCE_VERSION)
            wl_pointer_release(pointer_);
        else
            wl_pointer_destroy(pointer_);
    }
    pointer_ = pointer;
    version_ = version;
    pressed_ = false;
    if (pointer_ != nullptr) wl_pointer_add_listener(pointer_, &kListener, this);
}

void Pointer::enter(unsigned int serial, double x, double y) {
    x_ = x;
    y_ = y;
    wl_cursor* arrow = theme_ != nullptr ? wl_cursor_theme_get_cursor(theme_, "left_ptr") : nullptr;
    if (arrow == nullptr || arrow->image_count == 0) return;
    wl_cursor_image* image = arrow->images[0];
    wl_buffer* buffer = wl_cursor_image_get_buffer(image);
    if (buffer == nullptr) return;
    // The compositor takes a cursor only with the serial of the newest enter. The hotspot is the
    // pixel of the image that points. The buffer belongs to the theme, so it is not destroyed
    // here.
    wl_pointer_set_cursor(pointer_, serial, cursor_surface_, static_cast<int>(image->hotspot_x),
                          static_cast<int>(image->hotspot_y));
    wl_surface_attach(cursor_surface_, buffer, 0, 0);
    wl_surface_damage(cursor_surface_, 0, 0, static_cast<int>(image->width),
                      static_cast<int>(image->height));
    wl_surface_commit(cursor_surface_);
}

void Pointer::leave() {
    // A press that leaves the window with the pointer makes no gesture.
    if (pressed_) on_event_(PointerKind::Cancel, x_, y_);
    pressed_ = false;
}

// Sends only changes of state: after leave() has cancelled a press, pressed_ is false and its late
// release makes no Up.
void Pointer::button(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    on_event_(pressed ? PointerKind::Down : PointerKind::Up, x_, y_);
}

// Travel adds up until frame() turns it into steps. Below version 5 no frame event comes, so each
// axis event ends its own frame.
void Pointer::axis(double value) {
    travel_ += value;
    if (version_ < kFramedVersion) frame();
}

// The same notch also sends an axis event, whose travel frame() drops so that it is not counted
// twice.
void Pointer::discrete(int steps) {
    steps_ += steps;
    discrete_ = true;
}

void Pointer::frame() {
    if (discrete_) {
        wheel(steps_);
        travel_ = 0;
    } else {
        // Truncating towards zero treats both directions alike and keeps the rest for later: a
        // travel of 25 makes 2 steps and leaves 5, -25 makes -2 and leaves -5.
        const double steps = std::trunc(travel_ / kTravelPerStep);
        travel_ -= steps * kTravelPerStep;
        wheel(static_cast<int>(steps));
    }
    steps_ = 0;
    discrete_ = false;
}

// One event goes out per step, none for 0. The place is given as 0, 0 since
// WindowSurface::pointer_event() ignores it for the wheel.
void Pointer::wheel(int steps) {
    // Positive values scroll down, towards the player.
    for (; steps > 0; --steps) on_event_(PointerKind::WheelDown, 0, 0);
    for (; steps < 0; ++steps) on_event_(PointerKind::WheelUp, 0, 0);
}

}  // namespace riddle
