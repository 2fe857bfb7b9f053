// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/elapsed_time.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "ui/clock.h"

namespace riddle {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The numeric value of the two characters at `pos`: leading blanks are skipped, the digits
// that follow are read; anything else ends the number.
float field(std::string_view text, std::size_t pos) {
    const std::string_view f = pos < text.size() ? text.substr(pos, 2) : std::string_view{};
    std::size_t i = 0;
    while (i < f.size() && f[i] == ' ') ++i;
    float value = 0;
    for (; i < f.size() && is_digit(f[i]); ++i) value = value * 10 + static_cast<float>(f[i] - '0');
    return value;
}

// The calendar day of a MM-DD-YYYY text, if it is one.
std::optional<std::chrono::sys_days> parse_date(std::string_view text) {
    if (text.size() != 10 || text[2] != '-' || text[5] != '-') return std::nullopt;
    for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (!is_digit(text[i])) return std::nullopt;
    }
    const auto number = [&](std::size_t pos, std::size_t count) {
        int value = 0;
        for (std::size_t i = pos; i < pos + count; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    const std::chrono::year_month_day date{std::chrono::year{number(6, 4)},
                                           std::chrono::month{static_cast<unsigned>(number(0, 2))},
                                           std::chrono::day{static_cast<unsigned>(number(3, 2))}};
    if (!date.ok()) return std::nullopt;
    return std::chrono::sys_days{date};
}

// Whole days from the start of the play period to `today`: from STARTDATE when it holds a
// date, else 1 when the day of the month has grown since STARTD and 0 otherwise.
float days_elapsed(const std::string& STARTD, const std::string& STARTDATE,
                   const std::string& today) {
    const auto start_day = parse_date(STARTDATE);
    const auto end_day = parse_date(today);
    if (start_day && end_day) return static_cast<float>((*end_day - *start_day).count());
    return field(today, 3) > field(STARTD, 0) ? 1.0f : 0.0f;
}

// The last two digits of `value`, with a leading zero below 10.
std::string two_digits(std::int64_t value) {
    std::string text = std::to_string(value);
    if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
    return text.substr(text.size() - 2);
}

}  // namespace

void ZIKAN(const std::string& STARTD, const std::string& STARTDATE, const std::string& STARTTIME,
           std::string& TTIME, const std::string& ENDTIME) {
    const float sh = field(STARTTIME, 0), sm = field(STARTTIME, 3), ss = field(STARTTIME, 6);
    float eh = field(ENDTIME, 0);
    const float em = field(ENDTIME, 3), es = field(ENDTIME, 6);
    const float th = field(TTIME, 0), tm = field(TTIME, 3), ts = field(TTIME, 6);

    eh = eh + 24 * days_elapsed(STARTD, STARTDATE, date_text());

    float total = th * 3600 + tm * 60 + ts;
    const float end = eh * 3600 + em * 60 + es;
    const float start = sh * 3600 + sm * 60 + ss;
    float period = end - start;
    // A clock set back would make the period negative; it then adds nothing.
    if (period < 0) period = 0;
    total = total + period;

    // Every term is whole, so the total is a whole number of seconds; 64 bits hold it even for
    // a clock moved years ahead.
    const auto t = static_cast<std::int64_t>(std::nearbyint(total));
    const std::int64_t hours = t / 3600;
    const std::int64_t minutes = (t - hours * 3600) / 60;
    const std::int64_t seconds = t % 60;
    TTIME = two_digits(hours) + ":" + two_digits(minutes) + ":" + two_digits(seconds);
}

}  // namespace riddle
