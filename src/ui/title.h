// SPDX-License-Identifier: GPL-2.0-or-later
// The title screen shown once at start-up.
#pragma once

namespace riddle {

// Draws the logo, the edition word, the version and the title, holds them for 8 seconds and
// clears the screen. Leaves the viewport (0,0)-(639,399) in force and the text colour 7.
void SYOKIGAMEN();

}  // namespace riddle
