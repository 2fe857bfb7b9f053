// SPDX-License-Identifier: GPL-2.0-or-later
// A small X client for the end-to-end tests: finds the game's window by its title, sends real
// XTEST key events, captures the window 1:1, resizes it and asks it to close.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "image.h"

namespace riddle::e2e {

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

class XClient {
  public:
    // Connects to `display`, or to $DISPLAY when it is empty; throws std::runtime_error when
    // that fails.
    explicit XClient(const std::string& display = "");
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    // A window is titled `title` when its name is `title`, alone or followed by a dash and what
    // the game shows in the title.
    // The first viewable top-level window titled `title` other than `other_than`, looked for
    // until `timeout` ends.
    std::optional<Window> find_window(const std::string& title, std::chrono::milliseconds timeout,
                                      Window other_than = 0);
    // True while some window is titled `title`.
    bool has_window(const std::string& title);
    // The window's title in UTF-8 (_NET_WM_NAME); "" when it has none.
    std::string utf8_title(Window window);

    // Gives `window` the keyboard focus.
    void focus(Window window);

    // Presses and releases one key with its modifiers, as a keyboard would: "Up", "8", "Escape",
    // "alt+Return", "shift+Up", "ctrl+Up". Key names are X keysym names. Throws
    // std::invalid_argument for a key the keyboard map lacks.
    void press(std::string_view chord);
    // Types each character of `text` (printable ASCII), with Shift where the keyboard needs it.
    void type(std::string_view text);

    // Presses the left mouse button at pixel (x1, y1) of `window`, moves the pointer to (x2, y2)
    // and releases the button there: a click when both are the same.
    void drag(Window window, int x1, int y1, int x2, int y2);
    // Moves the pointer to pixel (x, y) of the screen, and presses and releases the left button
    // where the pointer is.
    void move_pointer(int x, int y);
    void click();
    // One step of the mouse wheel (up: away from the player) with the pointer at (x, y).
    void wheel(Window window, int x, int y, bool up);

    // The window's size, or nothing once it is gone.
    std::optional<Size> size(Window window);
    Size screen_size() const;

    // The part of the window that lies on the screen, pixel for pixel, or nothing once the
    // window is gone.
    std::optional<Image> capture(Window window);

    // Resizes the window as a user dragging its border would.
    void resize(Window window, Size size);

    // Sends WM_DELETE_WINDOW, as the window manager does when the close button is pressed.
    void request_close(Window window);

    // Unmaps the window, as a window manager does when it is minimised, and maps it again.
    void unmap(Window window);
    void map(Window window);

    // The window's WM_CLASS (name and class, blank-separated) and the minimum size its
    // WM_NORMAL_HINTS ask for (nothing when it asks for none).
    std::string window_class(Window window);
    std::optional<Size> minimum_size(Window window);

  private:
    void send_key(KeySym keysym, bool shift, bool ctrl, bool alt);
    // Moves the pointer to pixel (x, y) of `window`.
    void move_to(Window window, int x, int y);

    Display* display_;
};

}  // namespace riddle::e2e
