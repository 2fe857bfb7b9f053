// SPDX-License-Identifier: GPL-2.0-or-later
// Watches what a program puts on the screen, through the X DAMAGE extension on a connection of
// its own: every notification is a picture drawn into the watched window since the last one
// (the notifications are re-armed as they are read). Also sends XTEST keys on the same
// connection, so that a key and the picture it causes are timed on one clock without a round
// trip in between.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>

namespace riddle::e2e {

using Clock = std::chrono::steady_clock;

class DamageWatch {
  public:
    // Connects to $DISPLAY; throws std::runtime_error when that fails or the server lacks
    // DAMAGE or XTEST.
    DamageWatch();
    ~DamageWatch();
    DamageWatch(const DamageWatch&) = delete;
    DamageWatch& operator=(const DamageWatch&) = delete;

    // From now on, the next top-level window created is watched (call before starting the
    // program, so that not even its first picture is missed).
    void watch_next_window();
    // Watches `window` from now on (an existing window: a picture drawn while the watch begins
    // may go uncounted).
    void watch(Window window);
    // The watched window, once there is one.
    std::optional<Window> window() const { return window_; }
    // The watched window's width and height.
    std::pair<int, int> window_size();

    // Waits for the next notification (or, after watch_next_window, for the window to be
    // created first); the time it was read, or nothing after `timeout`.
    std::optional<Clock::time_point> next(std::chrono::milliseconds timeout);
    // Reads notifications until none has come for `quiet`; how many there were.
    int settle(std::chrono::milliseconds quiet);
    // Notifications read so far, in all.
    long long count() const { return count_; }

    // Gives the watched window the keyboard focus.
    void focus();
    // Presses and releases a key (an X keysym name: "Down", "9", "space") and sends it at once.
    void press(const std::string& keysym_name);

  private:
    void begin_watch(Window window);
    // Handles one event; true when it was a notification of the watched window.
    bool handle(const XEvent& event);

    Display* display_;
    int damage_event_base_ = 0;
    Damage damage_ = 0;
    std::optional<Window> window_;
    long long count_ = 0;
};

}  // namespace riddle::e2e
