// SPDX-License-Identifier: GPL-2.0-or-later
// The options screen: the colour-vision aid, the sound, the picture's scaling in a window, how
// the title's pause ends and the player's own keys, changed in the game and written to the
// settings at once.
#pragma once

namespace riddle {

// Shows the options over the screen the player is on until Esc, then puts the picture and the
// drawing state back exactly as they were; the clock of a scored game in play stops meanwhile. Up
// and Down choose a line; Enter switches the aid, the sound, the scaling or the title's pause, or
// asks for the key to give to the chosen game's key (a key that cannot be given is refused on the
// screen with the reason); Delete takes the chosen game's key's own key away, and that key acts
// as itself again.
void show_options();

// Whether the options can be shown: the run has a settings store to keep them in.
bool options_available();

}  // namespace riddle
