// SPDX-License-Identifier: GPL-2.0-or-later
// The turn keys of the play loop: "4" and "6" turn the layer through the cursor's row of the
// face K shown, "8" and "2" the layer through its column.
#pragma once

#include <optional>

#include "core/turns.h"

namespace riddle {

// One layer turn of the cube store: turn `turn` of layer N (1..n).
struct LayerMove {
    LayerTurn turn;
    float N;
};

// The layer turn that `key` makes on face `face` with the cursor at `column`, `row` of a cube of
// n divisions; none for any key other than '4', '6', '8', '2' or a face outside 1..6.
std::optional<LayerMove> key_layer(char key, float face, float column, float row, float n);

// Performs the layer turn that `key` selects for face K at the cursor (row CSY, column CSX),
// n = CAT. Any key other than '4', '6', '8' and '2' does nothing.
void turn_key(char key);

}  // namespace riddle
