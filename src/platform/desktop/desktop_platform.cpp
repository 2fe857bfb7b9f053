// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/desktop/desktop_platform.h"

#include <chrono>
#include <thread>

#include "platform/desktop/dialog.h"
#include "platform/desktop/tone.h"
#include "platform/failure.h"
#include "platform/key_queue.h"
#include "platform/local_clock.h"
#include "platform/pointer_queue.h"
#include "platform/settings/player_choices.h"
#include "platform/sound/tone_samples.h"

namespace riddle {

void DesktopPlatform::wait_point(WaitKind kind) {
    handover_.hand_over();
    if (kind == WaitKind::Input) {
        // The frame is out: now the work that was left for later, then one sleep until a key
        // or the next work's due time.
        std::optional<std::int64_t> due = run_due_work(monotonic_ms());
        // The key handling pushes before it takes the lock to notify: the predicate, checked
        // under the lock, cannot miss a key.
        const auto ready = [this] { return quit_ || hidden_ || input_waiting(); };
        std::unique_lock<std::mutex> lock(mutex_);
        while (due && !wake_.wait_until(lock, steady_time_point(*due), ready)) {
            lock.unlock();
            due = run_due_work(monotonic_ms());
            lock.lock();
        }
        if (!due) wake_.wait(lock, ready);
    }
    if (quit_) throw QuitRequested{};
}

std::int64_t DesktopPlatform::monotonic_ms() {
    return steady_ms();
}

template <class Woken>
void DesktopPlatform::sleep_until_or(std::int64_t deadline_ms, Woken woken) {
    handover_.hand_over();
    {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait_until(lock, steady_time_point(deadline_ms),
                         [&] { return quit_.load() || woken(); });
    }
    if (quit_) throw QuitRequested{};
}

void DesktopPlatform::sleep_until(std::int64_t deadline_ms) {
    sleep_until_or(deadline_ms, [] { return false; });
}

void DesktopPlatform::sleep_until_key(std::int64_t deadline_ms) {
    // As at an input wait point, the key is pushed before the notification takes the lock.
    sleep_until_or(deadline_ms, [] { return !key_queue().empty(); });
}

LocalTime DesktopPlatform::now() {
    return system_local_time();
}

void DesktopPlatform::tone() {
    handover_.hand_over();
    if (muted())
        std::this_thread::sleep_for(std::chrono::milliseconds(kToneLengthMs));
    else
        play_tone();
}

bool DesktopPlatform::ask_yes_no(const std::string& title, const std::string& text) {
    handover_.hand_over();
    return ask_with_dialog(title, text);
}

void DesktopPlatform::input_arrived() {
    // Taking the lock orders the notification after a waiter's check of the queue.
    { std::lock_guard<std::mutex> hold(mutex_); }
    wake_.notify_one();
}

void DesktopPlatform::window_hidden() {
    {
        std::lock_guard<std::mutex> hold(mutex_);
        hidden_ = true;
    }
    wake_.notify_one();
}

bool DesktopPlatform::take_hidden() {
    return hidden_.exchange(false);
}

void DesktopPlatform::request_quit() {
    {
        std::lock_guard<std::mutex> hold(mutex_);
        quit_ = true;
    }
    wake_.notify_one();
}

}  // namespace riddle
