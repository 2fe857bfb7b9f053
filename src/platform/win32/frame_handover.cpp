#include "platform/win32/frame_handover.h"

namespace riddle {

void FrameHandover::hand_over() {
    if (!watch_.changed()) return;
    bool was_fresh = false;
    {
        std::lock_guard<std::mutex> hold(mutex_);
        *pending_ = frame().pixels;
        was_fresh = fresh_;
        fresh_ = true;
    }
    // A frame not yet taken has its message on the way already.
    if (!was_fresh) PostMessageW(window_, kFrameMessage, 0, 0);
}

bool FrameHandover::take(std::unique_ptr<FramePixels>& into) {
    std::lock_guard<std::mutex> hold(mutex_);
    if (!fresh_) return false;
    pending_.swap(into);
    fresh_ = false;
    return true;
}

}  // namespace riddle
