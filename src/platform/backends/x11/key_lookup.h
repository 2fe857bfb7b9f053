// SPDX-License-Identifier: GPL-2.0-or-later
// The key event freeglut is handling. freeglut hands its key callbacks only the byte Xlib
// makes of a key (Ctrl+3 and Esc are both 27) and folds Caps Lock into Shift; the keysym and
// the true modifier state come from Xlib's XLookupString, which freeglut calls for every key
// press just before its callbacks. This program provides XLookupString itself, forwards to
// Xlib's and keeps what the event was.
#pragma once

namespace riddle {

struct KeyLookup {
    unsigned long keysym = 0;  // NoSymbol before the first key
    unsigned int state = 0;    // X modifier masks of the event
};

// The last key event looked up (window thread only).
KeyLookup last_key_lookup();

}  // namespace riddle
