// SPDX-License-Identifier: GPL-2.0-or-later
// The way to the records screen from the main menu and help (R). The records are kept by the
// layers above the screens, so the game gives the screen here once at its start; until then R
// does nothing and help does not name it.
#pragma once

namespace riddle {

void set_records_screen(void (*show)());

bool records_available();

// Shows the records screen, where one is given.
void show_records();

}  // namespace riddle
