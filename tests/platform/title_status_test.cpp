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

// A notice follows the status for its few seconds, through a new status and beside the running
// clock, then goes: the title changes by itself at its end, and only then without a clock.
TEST(TitleStatus, ANoticeFollowsTheStatusForAFewSecondsThenGoes) {
    const std::string name = "3 Geometric Twisting Riddle";
    TitleClock clock;
    clock.show_notice("sound off", 1000);
    EXPECT_EQ(clock.title(1000), name + " \u2014 sound off");
    EXPECT_EQ(clock.next_change_ms(1000), 1000 + kNoticeMs);
    clock.set({"F1 help", std::nullopt, ""}, 2000);
    EXPECT_EQ(clock.title(2000), name + " \u2014 F1 help \u2014 sound off");
    EXPECT_EQ(clock.title(999 + kNoticeMs), name + " \u2014 F1 help \u2014 sound off");
    EXPECT_EQ(clock.title(1000 + kNoticeMs), name + " \u2014 F1 help");
    EXPECT_FALSE(clock.next_change_ms(1000 + kNoticeMs));

    // A second notice takes the first one's place and time; with a clock the title changes at
    // the clock's seconds and at the notice's end, whichever comes first.
    clock.set({"Ann \u2014 ", 0, " \u2014 1 turn"}, 10'000);
    clock.show_notice("sound on", 10'000);
    clock.show_notice("colour-vision aid on", 10'500);
    EXPECT_EQ(clock.title(10'500),
              name + " \u2014 Ann \u2014 00:00:00 \u2014 1 turn \u2014 colour-vision aid on");
    EXPECT_EQ(clock.next_change_ms(10'500), 11'000);
    EXPECT_EQ(clock.next_change_ms(10'200 + kNoticeMs), 10'500 + kNoticeMs);
    EXPECT_EQ(clock.title(10'500 + kNoticeMs), name + " \u2014 Ann \u2014 00:00:03 \u2014 1 turn");
    clock.show_notice("sound off", 20'000);
    clock.end_notice();
    EXPECT_EQ(clock.title(20'000), name + " \u2014 Ann \u2014 00:00:10 \u2014 1 turn");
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
