// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/clock.h"
#include <optional>
#include "platform/failure.h"
#include "platform/key_queue.h"
#include "support/fixture.h"

namespace riddle {
namespace {

// The headless backend, counting its sleeps. A sleep that a key ends sees the key `key_after_ms`
// into it, when set: it ends there with the key queued, as a window's key handling wakes it.
class CountingBackend : public HeadlessPlatform {
  public:
    void sleep_until(std::int64_t deadline_ms) override {
        ++sleeps;
        HeadlessPlatform::sleep_until(deadline_ms);
    }
    void sleep_until_key(std::int64_t deadline_ms) override {
        ++sleeps;
        if (key_after_ms && monotonic_ms() + *key_after_ms < deadline_ms) {
            advance_ms(*key_after_ms);
            key_queue().push({'k', 0});
            key_after_ms.reset();
        }
        HeadlessPlatform::sleep_until_key(deadline_ms);
    }
    int sleeps = 0;
    std::optional<std::int64_t> key_after_ms;
};

class ClockTest : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        counting.set_wait_hook([this](WaitKind kind) {
            if (kind == WaitKind::Pause) ++pause_waits;
        });
        set_platform(&counting);
    }
    int pause_waits = 0;
    CountingBackend counting;
};

TEST_F(ClockTest, DateAndTimeTexts) {
    counting.set_clock({2026, 3, 5, 9, 7, 3, 0});
    EXPECT_EQ(date_text(), "03-05-2026");
    EXPECT_EQ(time_text(), "09:07:03");
    counting.set_clock({1999, 12, 31, 23, 59, 59, 999});
    EXPECT_EQ(time_text(), "23:59:59");
    EXPECT_EQ(date_text(), "01-01-2000");  // the clock moved on by the first read
}

TEST_F(ClockTest, SecondsSinceMidnightComeInTicksAndFallBackAtMidnight) {
    counting.set_clock({2026, 3, 5, 9, 0, 0, 0});
    EXPECT_FLOAT_EQ(clock_seconds(), 32400.0f);
    counting.set_clock({2026, 3, 5, 0, 0, 1, 0});
    EXPECT_FLOAT_EQ(clock_seconds(), static_cast<float>(18 / 18.2));
    counting.set_clock({2026, 3, 5, 23, 59, 59, 990});
    EXPECT_EQ(clock_seconds(), 86400.0f);
    counting.advance_ms(20);
    EXPECT_EQ(clock_seconds(), 0.0f);
}

TEST_F(ClockTest, TimedPauseLastsItsLengthAlsoAcrossMidnight) {
    const LocalTime starts[] = {
        {2026, 3, 5, 9, 0, 0, 0}, {2026, 3, 5, 23, 59, 57, 0}, {2026, 3, 5, 23, 59, 59, 990}};
    for (const LocalTime& start : starts) {
        counting.set_clock(start);
        counting.sleeps = 0;
        type("k");
        timed_pause(8);
        const long long elapsed = ms_of(counting.peek_clock()) - ms_of(start);
        EXPECT_GE(elapsed, 7940) << start.hour;
        EXPECT_LE(elapsed, 8100) << start.hour;
        // It sleeps for what is left, not in short steps.
        EXPECT_GE(counting.sleeps, 1) << start.hour;
        EXPECT_LE(counting.sleeps, 3) << start.hour;
        EXPECT_FALSE(key_queue().empty()) << "a pause reads no keys";
        KeyStroke k;
        key_queue().pop(k);
    }
    EXPECT_EQ(pause_waits, 3);
}

TEST_F(ClockTest, CountedPauseLastsThreeTenthsOfAMillisecondPerCount) {
    for (const auto& [counts, ms] : {std::pair{5000, 1500}, std::pair{10000, 3000}}) {
        const long long before = ms_of(counting.peek_clock());
        type("k");
        counted_pause(counts);
        EXPECT_EQ(ms_of(counting.peek_clock()) - before, ms);
        EXPECT_FALSE(key_queue().empty());
        KeyStroke k;
        key_queue().pop(k);
    }
    EXPECT_EQ(pause_waits, 2);
    EXPECT_EQ(counting.sleeps, 2);
}

// A pause that a key ends: with none it stands its whole length in one sleep; a key waiting at
// its start or typed during it ends it there, and only that key is taken.
TEST_F(ClockTest, AKeyEndsThePauseThatAKeyEndsAndIsTaken) {
    struct Case {
        const char* keys_before;
        std::optional<std::int64_t> key_after_ms;
        long long lasts_ms;  // within a tick
        int max_sleeps;      // not in short steps
        bool key_left;
    };
    const Case cases[] = {
        {"", std::nullopt, 8000, 3, false},
        {"k", std::nullopt, 0, 0, false},
        {"kk", std::nullopt, 0, 0, true},
        {"", 3000, 3000, 1, false},
    };
    for (const Case& c : cases) {
        counting.set_clock({2026, 3, 5, 9, 0, 0, 0});
        counting.sleeps = 0;
        counting.key_after_ms = c.key_after_ms;
        type(c.keys_before);
        const long long before = ms_of(counting.peek_clock());
        timed_pause_or_key(8);
        const long long lasted = ms_of(counting.peek_clock()) - before;
        EXPECT_GE(lasted, c.lasts_ms - 60) << c.keys_before << " " << c.lasts_ms;
        EXPECT_LE(lasted, c.lasts_ms + 60) << c.keys_before << " " << c.lasts_ms;
        EXPECT_LE(counting.sleeps, c.max_sleeps) << c.keys_before << " " << c.lasts_ms;
        EXPECT_EQ(!key_queue().empty(), c.key_left) << c.keys_before << " " << c.lasts_ms;
        KeyStroke k;
        while (key_queue().pop(k)) {
        }
    }
    EXPECT_EQ(pause_waits, 4);
}

// The window's close button ends a pause at once, as the headless backend's quit request does.
TEST_F(ClockTest, AQuitRequestEndsAPause) {
    counting.request_quit();
    EXPECT_THROW(timed_pause(8), QuitRequested);
    EXPECT_THROW(timed_pause_or_key(8), QuitRequested);
    EXPECT_THROW(counted_pause(5000), QuitRequested);
}

}  // namespace
}  // namespace riddle
