// SPDX-License-Identifier: GPL-2.0-or-later
// The pointer's queue: presses, releases and wheel steps on the picture, in frame pixels, from
// the window (mouse, touch) to the game, which reads them as gestures when no key waits. Like the
// key queue, one producer and one consumer; an event that finds it full is dropped.
#pragma once

#include "platform/key_queue.h"
#include "platform/ring.h"

namespace riddle {

enum class PointerKind {
    Down,       // pressed at (x, y)
    Up,         // released at (x, y)
    Cancel,     // the press was taken away (the window lost the pointer): no gesture
    WheelUp,    // one step of the wheel away from the player
    WheelDown,  // one step towards the player
};

struct PointerEvent {
    PointerKind kind = PointerKind::Down;
    // Frame coordinates: pixel (i, j) of the picture covers [i, i+1) x [j, j+1).
    float x = 0;
    float y = 0;
    // Down only: how far, in frame pixels, the pointer must travel before its release for the
    // press to count as a swipe rather than a tap (a fixed distance on the device, so it
    // depends on the picture's scale).
    float reach = 0;
};

using PointerQueue = Ring<PointerEvent, 64>;

// The one pointer queue of the program.
PointerQueue& pointer_queue();

// True when a keystroke or a pointer event waits for the game: what ends an input wait.
inline bool input_waiting() {
    return !key_queue().empty() || !pointer_queue().empty();
}

}  // namespace riddle
