// SPDX-License-Identifier: GPL-2.0-or-later
// The title screen shown once at start-up.
#pragma once

namespace riddle {

// Draws the logo, the edition word, the version and the title, holds them for 8 seconds (or,
// as the player's choice title_pause() has it, until a key that is then read by nothing, if
// that comes sooner) and clears the screen. Leaves the viewport (0,0)-(639,399) in force and
// the text colour 7.
void SYOKIGAMEN();

}  // namespace riddle
