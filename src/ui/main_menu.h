// SPDX-License-Identifier: GPL-2.0-or-later
// The main menu: four entries chosen with Up, Down and Enter.
#pragma once

namespace riddle {

// Shows the menu and returns the chosen entry in L: 1 new game, 2 continue, 3 clean up, 4 end.
void SENTAKU(float& L);

}  // namespace riddle
