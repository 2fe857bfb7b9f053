// SPDX-License-Identifier: GPL-2.0-or-later
#include "damage_watch.h"

#include <X11/extensions/XTest.h>
#include <poll.h>

#include <stdexcept>

namespace riddle::e2e {

DamageWatch::DamageWatch() : display_(XOpenDisplay(nullptr)) {
    if (!display_) throw std::runtime_error("cannot open the X display");
    int error_base = 0, major = 0, minor = 0, event_base = 0;
    if (!XDamageQueryExtension(display_, &damage_event_base_, &error_base) ||
        !XTestQueryExtension(display_, &event_base, &error_base, &major, &minor)) {
        XCloseDisplay(display_);
        throw std::runtime_error("the X server lacks the DAMAGE or the XTEST extension");
    }
}

DamageWatch::~DamageWatch() {
    XCloseDisplay(display_);
}

void DamageWatch::watch_next_window() {
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
}

void DamageWatch::begin_watch(Window window) {
    window_ = window;
    damage_ = XDamageCreate(display_, window, XDamageReportNonEmpty);
    XSync(display_, False);
}

void DamageWatch::watch(Window window) {
    begin_watch(window);
    // The server counts all of a window that is on the screen as damaged when the watch begins;
    // that notification is no picture.
    const long long before = count_;
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        handle(event);
    }
    count_ = before;
}

bool DamageWatch::handle(const XEvent& event) {
    if (event.type == CreateNotify && !window_ &&
        event.xcreatewindow.parent == DefaultRootWindow(display_)) {
        // Not yet on the screen: nothing of it is damaged yet.
        begin_watch(event.xcreatewindow.window);
        return false;
    }
    if (event.type != damage_event_base_ + XDamageNotify) return false;
    const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
    if (!window_ || notify.drawable != *window_) return false;
    // Empties the damage, so that the next drawing is notified again.
    XDamageSubtract(display_, damage_, None, None);
    XFlush(display_);
    ++count_;
    return true;
}

std::optional<Clock::time_point> DamageWatch::next(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (handle(event)) return Clock::now();
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()) + 1);
    }
}

int DamageWatch::settle(std::chrono::milliseconds quiet) {
    int seen = 0;
    while (next(quiet)) ++seen;
    return seen;
}

std::pair<int, int> DamageWatch::window_size() {
    XWindowAttributes attributes{};
    if (window_) XGetWindowAttributes(display_, *window_, &attributes);
    return {attributes.width, attributes.height};
}

void DamageWatch::focus() {
    if (!window_) return;
    XRaiseWindow(display_, *window_);
    XSetInputFocus(display_, *window_, RevertToPointerRoot, CurrentTime);
    XSync(display_, False);
}

void DamageWatch::press(const std::string& keysym_name) {
    const KeySym keysym = XStringToKeysym(keysym_name.c_str());
    const KeyCode code = keysym == NoSymbol ? 0 : XKeysymToKeycode(display_, keysym);
    if (code == 0) throw std::invalid_argument("no key for " + keysym_name);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XFlush(display_);
}

}  // namespace riddle::e2e
