// SPDX-License-Identifier: GPL-2.0-or-later
// The Wayland pointer: the left button's presses and releases where the pointer is on the
// window (in surface coordinates), the wheel's steps, and the arrow of the cursor theme over
// the window.
#pragma once

#include <functional>

#include "platform/pointer_queue.h"

struct wl_compositor;
struct wl_pointer;
struct wl_pointer_listener;
struct wl_shm;
struct wl_surface;
struct wl_cursor_theme;

namespace riddle {

class Pointer {
  public:
    // `on_event` gets each event over the `content` surface; Down, Up and Cancel at the
    // pointer's place on it.
    Pointer(wl_compositor* compositor, wl_shm* shm, wl_surface* content,
            std::function<void(PointerKind kind, double x, double y)> on_event);
    ~Pointer();
    Pointer(const Pointer&) = delete;
    Pointer& operator=(const Pointer&) = delete;

    // Takes the seat's pointer (nullptr: the seat has none any more) of interface `version`.
    void use(wl_pointer* pointer, unsigned int version);

  private:
    static const ::wl_pointer_listener kListener;
    void enter(unsigned int serial, double x, double y);
    void leave();
    void button(bool pressed);
    void axis(double value);
    void discrete(int steps);
    void frame();
    void wheel(int steps);

    std::function<void(PointerKind, double, double)> on_event_;
    wl_surface* content_;
    bool on_content_ = false;  // the pointer is over the content, not a decoration
    wl_pointer* pointer_ = nullptr;
    unsigned int version_ = 0;
    wl_cursor_theme* theme_ = nullptr;
    wl_surface* cursor_surface_ = nullptr;
    double x_ = 0;
    double y_ = 0;
    bool pressed_ = false;
    double travel_ = 0;      // continuous wheel travel not yet a step
    int steps_ = 0;          // discrete wheel steps in the current frame
    bool discrete_ = false;  // the current frame had discrete steps
};

}  // namespace riddle
