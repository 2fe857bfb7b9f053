// SPDX-License-Identifier: GPL-2.0-or-later
// The keyboard: the non-blocking key read and the ways the game waits for keys. The clock, the
// beep and the pauses are in ui/clock.h, the line input in ui/line_input.h.
#pragma once

#include <string>

#include "platform/key_queue.h"

namespace riddle {

// Key codes: "" (none waiting), one byte (a character), or "\0" + scan code.
inline const std::string kKeyUp{'\0', 72};
inline const std::string kKeyDown{'\0', 80};
inline const std::string kKeyLeft{'\0', 75};
inline const std::string kKeyRight{'\0', 77};
inline const std::string kKeyEnter{"\r"};
inline const std::string kKeyEsc{"\x1b"};
inline const std::string kKeyBackspace{"\b"};
inline const std::string kKeyDelete{'\0', 83};
inline const std::string kKeyCtrlY{"\x19"};
inline const std::string kKeyCtrlZ{"\x1a"};

// Never waits. A second empty read in a row is an input wait point. A key given to one of the
// game's keys in the settings reads as that key. F1 shows the help screen until a key is typed,
// then reads as no key (so do the two waits below).
std::string read_key();

// The ways of waiting.
// Any-key wait: returns the first non-empty code.
std::string await_key();
// The same for typing a line: every key reads as itself, also one given to a game's key.
std::string await_typed_key();
// Takes the next keystroke, whatever it is (as typed, not as the game's key it is given to), with
// the rest of its gesture, and reads nothing of it: the key that leaves the help screen.
KeyStroke await_any_keystroke();
// End-of-program prompt: empties the queue, then waits for a key and takes it.
void await_key_after_flush();

}  // namespace riddle
