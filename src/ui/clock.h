// SPDX-License-Identifier: GPL-2.0-or-later
// The local clock as the game sees it: seconds since midnight in ticks of 1/18.2 s, the date
// and time texts, the beep and the two pauses.
#pragma once

#include <string>

#include "platform/platform.h"

namespace riddle {

// Seconds since local midnight in ticks of 1/18.2 s.
float clock_seconds();
std::string date_text();  // MM-DD-YYYY
std::string time_text();  // HH:MM:SS
LocalTime local_now();
void beep();

// Timed pause of `seconds` of real time (also across local midnight); reads no keys.
void timed_pause(float seconds);
// The same pause ended sooner by a keystroke, waiting or typed meanwhile: that keystroke is
// taken and read by nothing (the keys after it wait in the queue).
void timed_pause_or_key(float seconds);
// Counted pause of `limit` counts (5000 is about 1.5 s); reads no keys.
void counted_pause(int limit);

}  // namespace riddle
