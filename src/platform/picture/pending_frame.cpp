// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/picture/pending_frame.h"

namespace riddle {

bool PendingFrame::put(bool& was_waiting) {
    if (!watch_.changed()) return false;
    std::lock_guard<std::mutex> hold(mutex_);
    *pending_ = frame().pixels;
    was_waiting = fresh_;
    fresh_ = true;
    return true;
}

bool PendingFrame::take(std::unique_ptr<FramePixels>& into) {
    std::lock_guard<std::mutex> hold(mutex_);
    if (!fresh_) return false;
    pending_.swap(into);
    fresh_ = false;
    return true;
}

}  // namespace riddle
