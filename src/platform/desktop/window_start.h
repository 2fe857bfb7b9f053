// SPDX-License-Identifier: GPL-2.0-or-later
// What the X and the Wayland window make before the game thread starts.
#pragma once

#include <memory>

#include "platform/desktop/quit_signals.h"
#include "platform/picture/frame_handover.h"

namespace riddle {

struct WindowStart {
    QuitSignals signals;
    FrameHandover handover;
};

// Blocks the quit signals (call before any other thread starts, so that every thread inherits
// them), makes the frame handover and keeps the sound library's messages off stderr. Nothing,
// with the reason on stderr, when the signals or the handover cannot be made.
std::unique_ptr<WindowStart> start_window();

}  // namespace riddle
