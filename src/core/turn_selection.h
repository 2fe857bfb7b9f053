// SPDX-License-Identifier: GPL-2.0-or-later
// The turn keys of the play loop: "4" and "6" turn the layer through the cursor's row of the
// face K shown, "8" and "2" the layer through its column.
#pragma once

namespace riddle {

// Performs the layer turn that `key` selects for face K at the cursor (row CSY, column CSX),
// n = CAT. Any key other than '4', '6', '8' and '2' does nothing.
void turn_key(char key);

}  // namespace riddle
