// SPDX-License-Identifier: GPL-2.0-or-later
// Gestures on the flat view, read as the keys a player would type: a tap moves the star to the
// cell tapped (arrows), a swipe from a cell along its row or column also turns that layer the
// swipe's way (6, 4, 8 or 2 after the arrows), and a wheel step shows the next or previous face
// (9 or 7). The same for a mouse in a window, a finger on the page and a replay script.
#pragma once

#include <optional>
#include <vector>

#include "platform/key_queue.h"
#include "platform/pointer_queue.h"

namespace riddle {

// What the gestures read of the play screen.
struct FlatView {
    // The flat view's frame (the last group of P2): P, the corner of row 1 and column 1, then Q
    // along row 1, then R.
    float frame[6];
    int n;            // cells per edge
    int column, row;  // the cursor's cell
    bool playing;     // the play screen with its cursor is up
};

// The play screen as the game's state has it now.
FlatView current_flat_view();

class GestureRecogniser {
  public:
    // Takes one pointer event and appends to `keys` the keystrokes it stands for, given the
    // play screen as it is now; none unless `view.playing`.
    void feed(const PointerEvent& event, const FlatView& view, std::vector<KeyStroke>& keys);

  private:
    // The press that began on the flat view and has not been released.
    std::optional<PointerEvent> press_;
};

}  // namespace riddle
