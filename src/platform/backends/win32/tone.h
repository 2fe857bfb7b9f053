// SPDX-License-Identifier: GPL-2.0-or-later
// The beep: a 900 Hz tone of 500 ms through the system's audio (waveOut); without an audio
// device, the system's default sound and a 500 ms pause.
#pragma once

namespace riddle {

void play_tone();

}  // namespace riddle
