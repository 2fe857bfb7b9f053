// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/desktop/tone.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <pulse/error.h>
#include <pulse/simple.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/sound/tone_samples.h"

namespace riddle {

namespace {

// The sound library is loaded at the first tone, not at start-up: it brings some twenty
// libraries with it, which would delay the first picture.
struct PulseSimple {
    decltype(&pa_simple_new) open = nullptr;
    decltype(&pa_simple_write) write = nullptr;
    decltype(&pa_simple_drain) drain = nullptr;
    decltype(&pa_simple_free) close = nullptr;
};

// The library's functions, or nothing when it cannot be loaded.
const PulseSimple* pulse_simple() {
    static const PulseSimple functions = [] {
        PulseSimple f;
        void* library = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) return f;
        f.open = reinterpret_cast<decltype(f.open)>(dlsym(library, "pa_simple_new"));
        f.write = reinterpret_cast<decltype(f.write)>(dlsym(library, "pa_simple_write"));
        f.drain = reinterpret_cast<decltype(f.drain)>(dlsym(library, "pa_simple_drain"));
        f.close = reinterpret_cast<decltype(f.close)>(dlsym(library, "pa_simple_free"));
        return f;
    }();
    const bool complete = functions.open && functions.write && functions.drain && functions.close;
    return complete ? &functions : nullptr;
}

bool play_through_pulse() {
    const PulseSimple* pulse = pulse_simple();
    if (pulse == nullptr) return false;
    const pa_sample_spec spec{PA_SAMPLE_S16LE, kToneRate, 1};
    int error = 0;
    pa_simple* stream = pulse->open(nullptr, "twisting-riddle", PA_STREAM_PLAYBACK, nullptr, "beep",
                                    &spec, nullptr, nullptr, &error);
    if (stream == nullptr) return false;
    const std::vector<std::int16_t>& samples = tone_samples();
    const bool played =
        pulse->write(stream, samples.data(), samples.size() * sizeof samples[0], &error) >= 0 &&
        pulse->drain(stream, &error) >= 0;
    pulse->close(stream);
    return played;
}

// On the game thread, through a connection of its own: run_in_window has made Xlib safe for
// threads (XInitThreads) before any other call into it.
void ring_bell() {
    if (Display* display = XOpenDisplay(nullptr)) {
        // A server gone meanwhile makes these calls return instead of ending the program; the
        // window's own connection reports the loss.
        XSetIOErrorExitHandler(
            display, [](Display*, void*) {}, nullptr);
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
    std::this_thread::sleep_for(std::chrono::milliseconds(kToneLengthMs));
}

}  // namespace riddle
