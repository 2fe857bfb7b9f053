// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/clock.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/key_queue.h"
#include "platform/platform.h"
#include "screen/screen.h"

namespace riddle {

namespace {

constexpr double kTicksPerSecond = 18.2;
constexpr double kSecondsPerDay = 86400.0;

// Real milliseconds per count of a counted pause: 5000 counts last 1.5 s.
constexpr int kCountsPerMs = 10;
constexpr int kMsPerCounts = 3;

}  // namespace

LocalTime local_now() {
    return platform().now();
}

float clock_seconds() {
    const LocalTime t = local_now();
    const double ms = ((t.hour * 60.0 + t.minute) * 60.0 + t.second) * 1000.0 + t.millisecond;
    const int ticks = round_even(ms / 1000.0 * kTicksPerSecond);
    return static_cast<float>(ticks / kTicksPerSecond);
}

std::string date_text() {
    const LocalTime t = local_now();
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", t.month, t.day, t.year);
    return text;
}

std::string time_text() {
    const LocalTime t = local_now();
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return text;
}

void beep() {
    platform().tone();
}

namespace {

// The timed pause; with `key_ends`, a keystroke ends it too and is taken.
void pause_for(float seconds, bool key_ends) {
    platform().wait_point(WaitKind::Pause);
    const float start = clock_seconds();
    const float end = start + seconds;
    // The clock falls back to 0 at midnight; each fall adds a day to what it reads. The pause
    // sleeps for what is left by the game's clock, then reads it again: a sleep ends a little
    // short of the next tick at most, so a second (or third) short one finishes it.
    double days = 0;
    float last = start;
    float now = start;
    for (;;) {
        KeyStroke taken;
        if (key_ends && key_queue().pop(taken)) return;
        if (now < last) days += kSecondsPerDay;
        last = now;
        const double left = end - (now + days);
        if (left <= 0) return;
        const auto left_ms = static_cast<std::int64_t>(std::ceil(left * 1000));
        const std::int64_t deadline = platform().monotonic_ms() + left_ms;
        if (key_ends)
            platform().sleep_until_key(deadline);
        else
            platform().sleep_until(deadline);
        now = clock_seconds();
    }
}

}  // namespace

void timed_pause(float seconds) {
    pause_for(seconds, false);
}

void timed_pause_or_key(float seconds) {
    pause_for(seconds, true);
}

void counted_pause(int limit) {
    platform().wait_point(WaitKind::Pause);
    platform().sleep_until(platform().monotonic_ms() + limit * kMsPerCounts / kCountsPerMs);
}

}  // namespace riddle
