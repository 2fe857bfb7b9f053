// SPDX-License-Identifier: GPL-2.0-or-later
// The frames the game hands to the window. Whenever the game thread stops to wait (an input
// wait point, a pause, a tone, a question box) the picture is whole: it copies the frame buffer,
// if it changed, to a pending slot and posts a message to the window. The window thread takes
// the newest pending frame; it never reads the frame buffer itself, so it never shows a picture
// the game is still drawing.
#pragma once

#include <windows.h>

#include <memory>

#include "platform/pending_frame.h"

namespace riddle {

// Posted to the window when a frame has been handed over.
inline constexpr UINT kFrameMessage = WM_APP + 1;

class FrameHandover {
  public:
    explicit FrameHandover(HWND window) : window_(window) {}

    // Game thread: hands over the frame buffer when it changed since the last handover.
    void hand_over();
    // Window thread: swaps the newest frame handed over since the last take into `into`;
    // false when there is none.
    bool take(std::unique_ptr<FramePixels>& into) { return pending_.take(into); }

  private:
    HWND window_;
    PendingFrame pending_;
};

}  // namespace riddle
