// SPDX-License-Identifier: GPL-2.0-or-later
// Keyboard and clock services: the non-blocking key read, the line input, the clock, date and
// time texts, the beep and the ways the game waits.
#pragma once

#include <string>

#include "platform/key_queue.h"
#include "platform/platform.h"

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
// Line input with echo at the text cursor; stores the typed line in `text`.
void read_line(std::string& text);
// Seconds since local midnight in ticks of 1/18.2 s.
float clock_seconds();
std::string date_text();  // MM-DD-YYYY
std::string time_text();  // HH:MM:SS
LocalTime local_now();
void beep();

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
// Timed pause of `seconds` of real time (also across local midnight); reads no keys.
void timed_pause(float seconds);
// The same pause ended sooner by a keystroke, waiting or typed meanwhile: that keystroke is
// taken and read by nothing (the keys after it wait in the queue).
void timed_pause_or_key(float seconds);
// Counted pause of `limit` counts (5000 is about 1.5 s); reads no keys.
void counted_pause(int limit);

}  // namespace riddle
