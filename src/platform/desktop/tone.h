// SPDX-License-Identifier: GPL-2.0-or-later
// The beep: a 900 Hz tone of 500 ms through PulseAudio; without a sound server the window
// system's bell and a 500 ms pause. Nothing is printed either way.
#pragma once

namespace riddle {

// Call once before any other thread runs: keeps the sound library's messages off stderr.
void quiet_tone_messages();
void play_tone();

}  // namespace riddle
