// SPDX-License-Identifier: GPL-2.0-or-later
// The frames the game hands to the window. Whenever the game thread stops to wait (an input
// wait point, a pause, a tone, a question box) the picture is whole: it copies the frame buffer,
// if it changed, to a pending slot and signals an eventfd that the window thread polls beside
// the X connection. The window thread takes the newest pending frame; it never reads the frame
// buffer itself, so it never shows a picture the game is still drawing.
#pragma once

#include <memory>

#include "platform/pending_frame.h"

namespace riddle {

class FrameHandover {
  public:
    // Throws std::system_error when no eventfd can be made.
    FrameHandover();
    ~FrameHandover();
    FrameHandover(const FrameHandover&) = delete;
    FrameHandover& operator=(const FrameHandover&) = delete;

    // Game thread: hands over the frame buffer when it changed since the last handover.
    void hand_over();
    // Any thread: wakes the window thread without a frame (the game has ended).
    void wake();

    // Window thread: the descriptor to poll; it turns readable after a handover or a wake.
    int fd() const { return fd_; }
    // Window thread: makes the descriptor unreadable again. Call before take(), so that a
    // handover after the take is not missed.
    void clear();
    // Window thread: swaps the newest frame handed over since the last take into `into`;
    // false when there is none.
    bool take(std::unique_ptr<FramePixels>& into) { return pending_.take(into); }

  private:
    void signal();

    int fd_;
    PendingFrame pending_;
};

}  // namespace riddle
