// SPDX-License-Identifier: GPL-2.0-or-later
// How large the windowed backends open their window.
#pragma once

namespace riddle {

// The largest whole multiple of 640x480 that fits the screen and 80 % of its area (1 on a
// 1024x768 screen, 2 on 1920x1080), at least 1.
int initial_window_scale(int screen_width, int screen_height);

}  // namespace riddle
