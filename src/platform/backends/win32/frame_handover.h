// SPDX-License-Identifier: GPL-2.0-or-later
// The frames the game hands to the window. Whenever the game thread stops to wait (an input
// wait point, a pause, a tone, a question box) the picture is whole: it copies the frame buffer,
// if it changed, to a pending slot and posts a message to the window. The window thread takes
// the newest pending frame; it never reads the frame buffer itself, so it never shows a picture
// the game is still drawing.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/picture/pending_frame.h"
#include "platform/title_status.h"

namespace riddle {

// Posted to the window when a frame has been handed over.
inline constexpr UINT kFrameMessage = WM_APP + 1;

class FrameHandover {
  public:
    explicit FrameHandover(HWND window) : window_(window) {}

    // Game thread: hands over the frame buffer when it changed since the last handover, and the
    // title's status when a new one waits.
    void hand_over();
    // Game thread: a new status for the title, given at `now_ms`, handed over with the next frame.
    void set_title(TitleStatus status, std::int64_t now_ms) {
        title_.put(std::move(status), now_ms);
    }
    // Window thread: swaps the newest frame handed over since the last take into `into`;
    // false when there is none.
    bool take(std::unique_ptr<FramePixels>& into) { return pending_.take(into); }
    // Window thread: sets `clock` to the status handed over since the last take, if any.
    bool take_title(TitleClock& clock) { return title_.take(clock); }

  private:
    HWND window_;
    PendingFrame pending_;
    PendingTitle title_;
};

}  // namespace riddle
