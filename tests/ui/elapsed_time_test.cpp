// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/elapsed_time.h"

#include <cstdio>
#include <string>

#include "support/fixture.h"

namespace riddle {

namespace {

struct PeriodCase {
    const char* what;
    std::string start_date;  // STARTDATE; empty: only the day of the month in STARTD is known
    std::string start_day;   // STARTD
    std::string start_time;
    LocalTime end;  // the clock when the period ends
    std::string total_before;
    std::string total_after;
};

std::string time_of(const LocalTime& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return text;
}

using ElapsedTimeTest = HeadlessTest;

TEST_F(ElapsedTimeTest, AddsThePlayPeriodToTheTotal) {
    const PeriodCase cases[] = {
        {"same day", "", "05", "10:00:00", {2026, 3, 5, 10, 1, 5}, "00:00:00", "00:01:05"},
        {"carry into the hour",
         "",
         "05",
         "22:10:00",
         {2026, 3, 5, 22, 10, 45},
         "01:59:30",
         "02:00:15"},
        {"over midnight", "", "14", "23:59:50", {2026, 3, 15, 0, 0, 20}, "00:00:00", "00:00:30"},
        {"hours keep two digits",
         "",
         "05",
         "10:00:00",
         {2026, 3, 5, 10, 0, 1},
         "99:59:59",
         "00:00:00"},
        {"hundreds of hours", "", "05", "08:00:00", {2026, 3, 5, 11, 0, 0}, "98:30:00", "01:30:00"},
        {"month end",
         "01-31-2026",
         "31",
         "23:59:50",
         {2026, 2, 1, 0, 0, 20},
         "00:00:00",
         "00:00:30"},
        {"year end", "12-31-2025", "31", "23:00:00", {2026, 1, 1, 1, 0, 0}, "00:10:00", "02:10:00"},
        {"two midnights",
         "03-05-2026",
         "05",
         "10:00:00",
         {2026, 3, 7, 9, 0, 0},
         "00:00:00",
         "47:00:00"},
        {"same day with the date",
         "03-05-2026",
         "05",
         "10:00:00",
         {2026, 3, 5, 10, 1, 5},
         "00:00:00",
         "00:01:05"},
        {"clock set back",
         "03-05-2026",
         "05",
         "10:00:00",
         {2026, 3, 5, 9, 59, 0},
         "00:10:00",
         "00:10:00"},
        {"clock set back a day",
         "03-05-2026",
         "05",
         "10:00:00",
         {2026, 3, 4, 11, 0, 0},
         "00:10:00",
         "00:10:00"},
        {"month end, day only",
         "",
         "31",
         "23:59:50",
         {2026, 2, 1, 0, 0, 20},
         "00:10:00",
         "00:10:00"},
        {"clock set back, day only",
         "",
         "05",
         "10:00:00",
         {2026, 3, 5, 9, 0, 0},
         "00:10:00",
         "00:10:00"},
    };
    for (const PeriodCase& c : cases) {
        SCOPED_TRACE(c.what);
        backend.set_clock(c.end);
        std::string total = c.total_before;
        ZIKAN(c.start_day, c.start_date, c.start_time, total, time_of(c.end));
        EXPECT_EQ(total, c.total_after);
    }
}

}  // namespace
}  // namespace riddle
