// SPDX-License-Identifier: GPL-2.0-or-later
// The slot in which a game thread leaves the newest whole frame for a window thread: the game
// copies the frame buffer there at its wait points, the window swaps it out when it draws.
#pragma once

#include <memory>
#include <mutex>

#include "platform/frame.h"

namespace riddle {

class PendingFrame {
  public:
    // Game thread: copies the frame buffer into the slot when it changed since the last call;
    // false when it did not. `was_waiting` tells whether the slot still held a frame not taken.
    bool put(bool& was_waiting);
    // Window thread: swaps the frame waiting in the slot, if any, into `into`.
    bool take(std::unique_ptr<FramePixels>& into);

  private:
    std::mutex mutex_;
    std::unique_ptr<FramePixels> pending_ = std::make_unique<FramePixels>();
    bool fresh_ = false;
    FrameWatch watch_;  // game thread only
};

}  // namespace riddle
