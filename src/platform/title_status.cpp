// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/title_status.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/keys/utf8.h"

namespace riddle {

std::string clock_text(std::int64_t ms) {
    const std::int64_t seconds = ms < 0 ? 0 : ms / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

std::string status_text(const TitleStatus& status, std::int64_t played_ms) {
    if (!status.played_ms) return status.before;
    return status.before + clock_text(played_ms) + status.after;
}

std::string window_title(std::string_view status) {
    std::string title(kWindowName);
    if (!status.empty()) title.append(kTitleSeparator).append(status);
    return title;
}

std::string latin1_title(std::string_view utf8_title) {
    const auto points = utf8_code_points(utf8_title);
    if (!points) return std::string(kWindowName);
    std::string out;
    for (const char32_t c : *points)
        out += c == U'\u2014' ? '-' : c <= 0xFF ? static_cast<char>(c) : '?';
    return out;
}

void TitleClock::set(TitleStatus status, std::int64_t now_ms) {
    status_ = std::move(status);
    set_at_ms_ = now_ms;
}

void TitleClock::show_notice(std::string notice, std::int64_t now_ms) {
    notice_ = std::move(notice);
    notice_until_ms_ = now_ms + kNoticeMs;
}

std::string TitleClock::title(std::int64_t now_ms) const {
    const std::int64_t played = status_.played_ms ? *status_.played_ms + now_ms - set_at_ms_ : 0;
    std::string text = status_text(status_, played);
    if (now_ms < notice_until_ms_)
        text += (text.empty() ? "" : std::string(kTitleSeparator)) + notice_;
    return window_title(text);
}

std::optional<std::int64_t> TitleClock::next_change_ms(std::int64_t now_ms) const {
    std::optional<std::int64_t> next;
    if (status_.played_ms) {
        const std::int64_t played = *status_.played_ms + now_ms - set_at_ms_;
        const std::int64_t into_second = ((played % 1000) + 1000) % 1000;
        next = now_ms + 1000 - into_second;
    }
    if (now_ms < notice_until_ms_)
        next = std::min(next.value_or(notice_until_ms_), notice_until_ms_);
    return next;
}

void PendingTitle::put(TitleStatus status, std::int64_t now_ms) {
    const std::lock_guard<std::mutex> hold(mutex_);
    status_ = std::move(status);
    set_at_ms_ = now_ms;
    fresh_ = true;
}

bool PendingTitle::waiting() {
    const std::lock_guard<std::mutex> hold(mutex_);
    return fresh_;
}

bool PendingTitle::take(TitleClock& clock) {
    const std::lock_guard<std::mutex> hold(mutex_);
    if (!fresh_) return false;
    clock.set(std::move(status_), set_at_ms_);
    fresh_ = false;
    return true;
}

}  // namespace riddle
