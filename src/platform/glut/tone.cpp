#include "platform/glut/tone.h"

#include <X11/Xlib.h>
#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <thread>
#include <vector>

namespace riddle {

namespace {

constexpr int kRate = 44100;
constexpr int kFrequency = 900;
constexpr int kLengthMs = 500;
constexpr int kFadeSamples = kRate / 200;  // 5 ms in and out, so that the tone does not click
constexpr double kAmplitude = 0.3 * 32767;

std::vector<std::int16_t> tone_samples() {
    std::vector<std::int16_t> samples(kRate * kLengthMs / 1000);
    const int n = static_cast<int>(samples.size());
    for (int i = 0; i < n; ++i) {
        const double fade = std::min({1.0, static_cast<double>(i) / kFadeSamples,
                                      static_cast<double>(n - 1 - i) / kFadeSamples});
        samples[i] = static_cast<std::int16_t>(
            kAmplitude * fade * std::sin(2 * std::numbers::pi * kFrequency * i / kRate));
    }
    return samples;
}

bool play_through_pulse() {
    const pa_sample_spec spec{PA_SAMPLE_S16LE, kRate, 1};
    int error = 0;
    pa_simple* stream = pa_simple_new(nullptr, "twisting-riddle", PA_STREAM_PLAYBACK, nullptr,
                                      "beep", &spec, nullptr, nullptr, &error);
    if (stream == nullptr) return false;
    static const std::vector<std::int16_t> samples = tone_samples();
    const bool played =
        pa_simple_write(stream, samples.data(), samples.size() * sizeof samples[0], &error) >= 0 &&
        pa_simple_drain(stream, &error) >= 0;
    pa_simple_free(stream);
    return played;
}

void ring_bell() {
    if (Display* display = XOpenDisplay(nullptr)) {
        XBell(display, 0);
        XCloseDisplay(display);
    }
}

}  // namespace

void quiet_tone_messages() {
    // libpulse writes its own troubles (no server, ...) to stderr unless sent elsewhere.
    setenv("PULSE_LOG_SYSLOG", "1", 0);
}

void play_tone() {
    if (play_through_pulse()) return;
    ring_bell();
    std::this_thread::sleep_for(std::chrono::milliseconds(kLengthMs));
}

}  // namespace riddle
