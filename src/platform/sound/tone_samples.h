// SPDX-License-Identifier: GPL-2.0-or-later
// The beep as sound samples, for the backends that play it through the system's audio: a
// 900 Hz sine of 500 ms, faded in and out over 5 ms so that it does not click.
#pragma once

#include <cstdint>
#include <vector>

namespace riddle {

inline constexpr int kToneRate = 44100;  // samples a second, mono
inline constexpr int kToneLengthMs = 500;

// 16-bit signed samples at kToneRate.
const std::vector<std::int16_t>& tone_samples();

}  // namespace riddle
