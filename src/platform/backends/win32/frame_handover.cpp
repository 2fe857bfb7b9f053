// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/backends/win32/frame_handover.h"

namespace riddle {

void FrameHandover::hand_over() {
    // A frame not yet taken has its message on the way already.
    bool was_waiting = false;
    const bool new_frame = pending_.put(was_waiting) && !was_waiting;
    if (new_frame || title_.waiting()) PostMessageW(window_, kFrameMessage, 0, 0);
}

}  // namespace riddle
