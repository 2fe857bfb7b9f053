// SPDX-License-Identifier: GPL-2.0-or-later
// The whole game on the calling thread: start-up, the title, the main-menu loop, until the
// player ends the program (ProgramExit) or the backend ends the run.
#pragma once

namespace riddle {

void run_game();

}  // namespace riddle
