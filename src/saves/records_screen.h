// SPDX-License-Identifier: GPL-2.0-or-later
// The records screen: for each size and difficulty played, the games completed, the best time,
// the best mean of 5 and the fewest turns, each with its player and day; the chosen row's best
// solve can be written out to a text file beside the records, or played back.
#pragma once

namespace riddle {

// Shows the records over the screen the player is on until Esc, then puts the picture and the
// drawing state back exactly as they were; the clock of a scored game in play stops meanwhile.
// Up and Down choose a row (the list scrolls), W writes the row's best solve out; where no scored
// game is in play, Enter plays it back at its own pace and F four times as fast.
void show_records_screen();

}  // namespace riddle
