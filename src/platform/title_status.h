// SPDX-License-Identifier: GPL-2.0-or-later
// The window's title: the window's name, then what the game shows there (the help key at the
// menus; the player, the playing clock and the turns in a scored game). A backend keeps the
// status with the time of its own clock at which it was set and runs the clock itself, so that
// the game thread sleeps while the title's clock moves on.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace riddle {

inline constexpr std::string_view kWindowName = "3 Geometric Twisting Riddle";
// Between the parts of the title.
inline constexpr std::string_view kTitleSeparator = " \u2014 ";

// What follows the window's name, in UTF-8: `before`, then, with a clock, the playing time as
// HH:MM:SS and `after`. Empty: the window's name alone.
struct TitleStatus {
    std::string before;
    std::optional<std::int64_t> played_ms;  // the playing time when the status was given
    std::string after;
};

// HH:MM:SS of `ms` (whole seconds, rounded down; hours beyond 99 as they come).
std::string clock_text(std::int64_t ms);

// The status as it reads with the playing time `played_ms`.
std::string status_text(const TitleStatus& status, std::int64_t played_ms);

// The whole title for `status` ("" gives the window's name alone).
std::string window_title(std::string_view status);

// The same title in ISO 8859-1, for the X property of older window managers: the separator's
// dash as '-', any other character beyond it as '?'.
std::string latin1_title(std::string_view utf8_title);

// How long a notice stays in the title.
inline constexpr std::int64_t kNoticeMs = 3000;

// A status as a backend keeps it, against the backend's own clock, and a short notice after it
// (what F2 or F3 has just switched).
class TitleClock {
  public:
    void set(TitleStatus status, std::int64_t now_ms);
    // Shows `notice` after the status from `now_ms` for kNoticeMs, in place of one shown before;
    // a new status meanwhile keeps it.
    void show_notice(std::string notice, std::int64_t now_ms);
    // Takes the notice away now.
    void end_notice() { notice_until_ms_ = 0; }
    // The title at `now_ms`.
    std::string title(std::int64_t now_ms) const;
    // When the title next changes by itself (the clock's next second, the notice's end); none
    // without a clock or a notice.
    std::optional<std::int64_t> next_change_ms(std::int64_t now_ms) const;

  private:
    TitleStatus status_;
    std::int64_t set_at_ms_ = 0;
    std::string notice_;
    std::int64_t notice_until_ms_ = 0;
};

// The slot in which a game thread leaves the newest status for a window thread, handed over
// with the next frame.
class PendingTitle {
  public:
    // Game thread: the status given at `now_ms`.
    void put(TitleStatus status, std::int64_t now_ms);
    // Whether a status waits to be taken.
    bool waiting();
    // Window thread: sets `clock` to the status waiting, if any; false when none was.
    bool take(TitleClock& clock);

  private:
    std::mutex mutex_;
    TitleStatus status_;
    std::int64_t set_at_ms_ = 0;
    bool fresh_ = false;
};

}  // namespace riddle
