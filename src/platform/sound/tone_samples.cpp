// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/sound/tone_samples.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace riddle {

namespace {

constexpr int kFrequency = 900;
constexpr int kFadeSamples = kToneRate / 200;
constexpr double kAmplitude = 0.3 * 32767;

std::vector<std::int16_t> make_samples() {
    std::vector<std::int16_t> samples(kToneRate * kToneLengthMs / 1000);
    const int n = static_cast<int>(samples.size());
    for (int i = 0; i < n; ++i) {
        const double fade = std::min({1.0, static_cast<double>(i) / kFadeSamples,
                                      static_cast<double>(n - 1 - i) / kFadeSamples});
        samples[i] = static_cast<std::int16_t>(
            kAmplitude * fade * std::sin(2 * std::numbers::pi * kFrequency * i / kToneRate));
    }
    return samples;
}

}  // namespace

const std::vector<std::int16_t>& tone_samples() {
    static const std::vector<std::int16_t> samples = make_samples();
    return samples;
}

}  // namespace riddle
