// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/backends/headless/headless.h"

#include <algorithm>
#include <chrono>
#include <ostream>

#include "platform/failure.h"
#include "platform/key_queue.h"

namespace riddle {

namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

std::int64_t to_ms(const LocalTime& t) {
    using namespace std::chrono;
    const sys_days day = year{t.year} / month{static_cast<unsigned>(t.month)} /
                         std::chrono::day{static_cast<unsigned>(t.day)};
    return day.time_since_epoch().count() * kMsPerDay +
           ((t.hour * 60 + t.minute) * 60 + t.second) * 1000LL + t.millisecond;
}

LocalTime from_ms(std::int64_t ms) {
    using namespace std::chrono;
    std::int64_t days = ms / kMsPerDay;
    std::int64_t rest = ms % kMsPerDay;
    if (rest < 0) {
        rest += kMsPerDay;
        --days;
    }
    const year_month_day ymd{sys_days{std::chrono::days{days}}};
    LocalTime t;
    t.year = static_cast<int>(ymd.year());
    t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    t.hour = static_cast<int>(rest / 3'600'000);
    t.minute = static_cast<int>(rest / 60'000 % 60);
    t.second = static_cast<int>(rest / 1000 % 60);
    t.millisecond = static_cast<int>(rest % 1000);
    return t;
}

}  // namespace

HeadlessPlatform::HeadlessPlatform(std::ostream* echo) : echo_(echo) {
    set_clock(LocalTime{2026, 3, 5, 9, 0, 0, 0});
}

void HeadlessPlatform::wait_point(WaitKind kind) {
    // Once a quit has been requested the game leaves at every wait point, the script's `close`
    // included, and runs no more of the script.
    if (!quit_) {
        // The work left for later runs against the fake clock, before the script goes on.
        if (kind == WaitKind::Input) run_due_work(clock_ms_);
        if (hook_) {
            hook_(kind);
        } else if (kind == WaitKind::Input) {
            throw InputExhausted{};
        }
    }
    if (quit_) throw QuitRequested{};
    if (kind == WaitKind::Input && keep_requested_) {
        keep_requested_ = false;
        if (keep_offered_) throw KeepRequested{};
    }
}

void HeadlessPlatform::sleep_until(std::int64_t deadline_ms) {
    if (quit_) throw QuitRequested{};
    clock_ms_ = std::max(clock_ms_, deadline_ms);
}

void HeadlessPlatform::sleep_until_key(std::int64_t deadline_ms) {
    if (key_queue().empty()) sleep_until(deadline_ms);
    if (quit_) throw QuitRequested{};
}

LocalTime HeadlessPlatform::now() {
    const LocalTime t = from_ms(clock_ms_);
    ++clock_ms_;
    return t;
}

void HeadlessPlatform::tone() {
    log("beep");
}

bool HeadlessPlatform::ask_yes_no(const std::string& title, const std::string& text) {
    bool yes = false;
    if (!answers_.empty()) {
        yes = answers_.front();
        answers_.pop_front();
    }
    std::string flat = text;
    for (char& c : flat)
        if (c == '\n') c = ' ';
    log("box " + title + " | " + flat + " -> " + (yes ? "yes" : "no"));
    return yes;
}

void HeadlessPlatform::set_clock(const LocalTime& t) {
    clock_ms_ = to_ms(t);
}

void HeadlessPlatform::advance_ms(std::int64_t ms) {
    clock_ms_ += ms;
}

LocalTime HeadlessPlatform::peek_clock() const {
    return from_ms(clock_ms_);
}

void HeadlessPlatform::log(const std::string& line) {
    log_.push_back(line);
    if (echo_ != nullptr) *echo_ << line << '\n' << std::flush;
}

}  // namespace riddle
