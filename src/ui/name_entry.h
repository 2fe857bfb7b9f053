// SPDX-License-Identifier: GPL-2.0-or-later
// Name entry: the name under which a new scored game is saved.
#pragma once

#include <string>

namespace riddle {

// Asks until a name of 1 to 30 bytes is typed and stores it, exactly as typed, in NAMAE1.
// Leaves the screen as it is.
void NAMAENYUURYOKU(std::string& NAMAE1);

}  // namespace riddle
