// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/backends/win32/full_screen.h"

namespace riddle {

// Switches a window between its framed form and a borderless one covering its nearest monitor,
// keeping the old style and placement for the way back. Both queries must succeed before the
// window is touched, so a failure leaves it as it was.
void FullScreen::toggle(HWND window) {
    if (on_) {
        SetWindowLongPtrW(window, GWL_STYLE, style_);
        SetWindowPlacement(window, &placement_);
        // A changed style reaches the drawn frame only with SWP_FRAMECHANGED; the other flags
        // leave position and size alone.
        SetWindowPos(window, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
        on_ = false;
        return;
    }
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    placement_.length = sizeof placement_;
    if (!GetWindowPlacement(window, &placement_) ||
        !GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    style_ = GetWindowLongPtrW(window, GWL_STYLE);
    SetWindowLongPtrW(window, GWL_STYLE, (style_ & ~WS_OVERLAPPEDWINDOW) | WS_POPUP);
    const RECT& r = monitor.rcMonitor;
    SetWindowPos(window, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_FRAMECHANGED);
    on_ = true;
}

}  // namespace riddle
