// SPDX-License-Identifier: GPL-2.0-or-later
// The help screen: every key in use, shown over whatever screen the player is on.
#pragma once

#include <string>
#include <vector>

namespace riddle {

// One entry of the key table: the game's key, what it does and the player's own key for it
// (empty when none is given).
struct HelpKey {
    std::string key;
    std::string does;
    std::string own;
};

// The game's keys that may be given one more key, in the order of the settings' table, with
// the player's own keys in force.
std::vector<HelpKey> help_keys();

// Shows the help screen in the menus' look until a key is typed (taken, and read by nothing
// else), then puts the picture and the drawing state back exactly as they were; O then shows the
// options. The clock of a scored game in play stops meanwhile.
void show_help();

}  // namespace riddle
