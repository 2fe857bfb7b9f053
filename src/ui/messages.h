// SPDX-License-Identifier: GPL-2.0-or-later
// The short message screens: congratulations, the waiting message and the farewell, and the
// brief notices other screens show.
#pragma once

#include <string_view>

namespace riddle {

// The congratulations picture; leaves the text colour 7 and the viewport the whole screen.
void OMEDETOU();
// The framed waiting message shown while a new cube is scrambled; returns at once.
void SIBARAKU();
// The farewell and the end-of-program prompt; ends the program (throws ProgramExit{0}) after a
// key typed once the prompt is shown.
[[noreturn]] void ENDDISP();

// Clears the screen, prints `text` at row/column, holds it for a counted pause of `counts` and
// clears the screen again.
void show_notice(int row, int column, std::string_view text, int counts);

}  // namespace riddle
