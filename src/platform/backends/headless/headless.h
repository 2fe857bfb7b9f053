// SPDX-License-Identifier: GPL-2.0-or-later
// The headless backend: no window, a fake local clock, a logged tone, and failure boxes
// answered from a queue. Tests drive it directly; riddle-replay drives it from a key script
// through the wait hook. A quit request (the script's `close`) ends the game as the window's
// close button does: QuitRequested at the next wait point or pause.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace riddle {

// Thrown at an input wait point when no wait hook is installed: the game waits for keys that
// nobody will type.
struct InputExhausted {};

class HeadlessPlatform : public Platform {
  public:
    // Log lines ("beep", "box TITLE | TEXT -> yes", ...) are kept and, with `echo`, written out.
    explicit HeadlessPlatform(std::ostream* echo = nullptr);

    void wait_point(WaitKind kind) override;
    // The fake clock, which a sleep moves straight to its deadline.
    std::int64_t monotonic_ms() override { return clock_ms_; }
    void sleep_until(std::int64_t deadline_ms) override;
    // Keys come from the script only, before the sleep: one waiting ends it at once.
    void sleep_until_key(std::int64_t deadline_ms) override;
    LocalTime now() override;  // each read advances the clock by 1 ms
    void tone() override;
    bool ask_yes_no(const std::string& title, const std::string& text) override;
    void offer_keep(bool scored_game_in_play) override { keep_offered_ = scored_game_in_play; }
    void show_title(const TitleStatus& status) override { title_.set(status, clock_ms_); }
    // The window's title as it would read now on the fake clock.
    std::string title() const { return title_.title(clock_ms_); }

    // What the script's `solve` writes: the solve of the scored game played last, if any.
    void set_solve_source(std::function<std::optional<std::string>()> source) {
        solve_source_ = std::move(source);
    }
    std::optional<std::string> solve() const {
        return solve_source_ ? solve_source_() : std::nullopt;
    }
    // Runs at every wait point instead of the default (inputs throw InputExhausted).
    void set_wait_hook(std::function<void(WaitKind)> hook) { hook_ = std::move(hook); }
    void set_clock(const LocalTime& t);
    void advance_ms(std::int64_t ms);
    LocalTime peek_clock() const;
    void queue_answer(bool yes) { answers_.push_back(yes); }
    void request_quit() { quit_ = true; }
    // As a page being hidden does: the next input wait point of a scored game throws
    // KeepRequested; anywhere else the request lapses there.
    void request_keep() { keep_requested_ = true; }
    void log(const std::string& line);
    const std::vector<std::string>& log_lines() const { return log_; }
    void clear_log() { log_.clear(); }

  private:
    std::ostream* echo_;
    std::function<void(WaitKind)> hook_;
    std::int64_t clock_ms_;  // milliseconds since 1970-01-01 00:00 local
    std::deque<bool> answers_;
    std::vector<std::string> log_;
    bool quit_ = false;
    bool keep_offered_ = false;
    bool keep_requested_ = false;
    TitleClock title_;
    std::function<std::optional<std::string>()> solve_source_;
};

}  // namespace riddle
