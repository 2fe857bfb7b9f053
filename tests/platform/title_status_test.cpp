// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/title_status.h"

#include <gtest/gtest.h>

namespace riddle {
namespace {

TEST(TitleStatus, TheClockReadsHoursMinutesAndSeconds) {
    for (const auto& [ms, text] : {std::pair{0LL, "00:00:00"},
                                   {999LL, "00:00:00"},
                                   {61'000LL, "00:01:01"},
                                   {3'599'999LL, "00:59:59"},
                                   {(99 * 3600 + 59 * 60 + 59) * 1000LL, "99:59:59"},
                                   {100 * 3600 * 1000LL, "100:00:00"},
                                   {-5LL, "00:00:00"}})
        EXPECT_EQ(clock_text(ms), text) << ms;
}

TEST(TitleStatus, TheTitleIsTheWindowsNameThenTheStatus) {
    EXPECT_EQ(window_title(""), "3 Geometric Twisting Riddle");
    EXPECT_EQ(window_title("F1 help"), "3 Geometric Twisting Riddle \u2014 F1 help");
    EXPECT_EQ(latin1_title("3 \u2014 M\u00fcller \u20ac"), "3 - M\xfcller ?");
}

// The clock runs on from the time given, against the backend's clock, and changes at each
// whole second of the playing time, not of the backend's clock.
TEST(TitleStatus, AClockRunsOnAndChangesAtEachNewSecondOfPlay) {
    TitleClock clock;
    EXPECT_EQ(clock.title(5000), "3 Geometric Twisting Riddle");
    EXPECT_FALSE(clock.next_change_ms(5000));
    clock.set({"Ann \u2014 ", 59'700, " \u2014 3 turns"}, 10'000);
    EXPECT_EQ(clock.title(10'000),
              "3 Geometric Twisting Riddle \u2014 Ann \u2014 00:00:59 \u2014 3 turns");
    EXPECT_EQ(clock.next_change_ms(10'000), 10'300);
    EXPECT_EQ(clock.title(10'300),
              "3 Geometric Twisting Riddle \u2014 Ann \u2014 00:01:00 \u2014 3 turns");
    EXPECT_EQ(clock.next_change_ms(10'300), 11'300);
    clock.set({"F1 help", std::nullopt, ""}, 12'000);
    EXPECT_EQ(clock.title(99'000), "3 Geometric Twisting Riddle \u2014 F1 help");
    EXPECT_FALSE(clock.next_change_ms(99'000));
}

TEST(TitleStatus, TheWindowTakesTheNewestStatusOnce) {
    PendingTitle pending;
    TitleClock clock;
    EXPECT_FALSE(pending.waiting());
    EXPECT_FALSE(pending.take(clock));
    pending.put({"a", std::nullopt, ""}, 1);
    pending.put({"b", std::nullopt, ""}, 2);
    EXPECT_TRUE(pending.waiting());
    EXPECT_TRUE(pending.take(clock));
    EXPECT_EQ(clock.title(3), "3 Geometric Twisting Riddle \u2014 b");
    EXPECT_FALSE(pending.waiting());
    EXPECT_FALSE(pending.take(clock));
}

}  // namespace
}  // namespace riddle
