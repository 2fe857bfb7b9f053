// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/help_screen.h"

#include <gtest/gtest.h>

#include "platform/keys/key_names.h"
#include "platform/settings/key_bindings.h"
#include "ui/keyboard.h"
#include "ui/play_clock.h"
#include "ui_fixture.h"

namespace riddle {
namespace {

struct CountingClock final : PlayClock {
    int stops = 0;
    int restarts = 0;
    void stop() override { ++stops; }
    void restart() override { ++restarts; }
};

class HelpScreenTest : public UiTest {
  protected:
    void TearDown() override {
        lend_play_clock(nullptr);
        set_key_bindings({});
        UiTest::TearDown();
    }
};

TEST_F(HelpScreenTest, F1ShowsHelpAndTheKeyLeavingItReachesNothingBeneath) {
    set_view(10, 10, 300, 200);
    set_color(3);
    set_text_pos(7, 9);
    print_text("beneath", false);
    const std::vector<std::uint8_t> before = save_screen();
    bool help_shown = false;
    backend.set_wait_hook([&](WaitKind) {
        if (help_shown) {
            press("Up");
            return;
        }
        // The menus' look: the outline and the inner box in colour 2, the band tiled.
        help_shown = text_at(2, 37, 7, 14) == "H E L P";
        EXPECT_EQ(pixel(0, 0), 2);
        EXPECT_EQ(pixel(633, 385), 2);
        EXPECT_EQ(pixel(12, 12), 2);
        EXPECT_EQ(pixel(621, 373), 2);
        EXPECT_EQ(pixel(8, 9), 10);
        EXPECT_EQ(pixel(4, 4), 8);
        EXPECT_EQ(pixel(634, 386), 0);
        press("Down");
    });
    // A key typed before F1 is read first, one typed after the key that leaves help after it.
    type("a");
    press("F1");
    EXPECT_EQ(read_key(), "a");
    EXPECT_EQ(read_key(), "");
    EXPECT_TRUE(help_shown);
    EXPECT_EQ(save_screen(), before);
    EXPECT_EQ(foreground_color(), 3);
    EXPECT_EQ(text_row(), 7);
    EXPECT_EQ(text_column(), 16);
    EXPECT_EQ(await_key(), kKeyUp);
}

TEST_F(HelpScreenTest, TheClockLentIsStoppedOnceWhileHelpShows) {
    CountingClock clock;
    lend_play_clock(&clock);
    int stops_seen = -1;
    int waits = 0;
    backend.set_wait_hook([&](WaitKind) {
        stops_seen = clock.stops - clock.restarts;
        // F1 on the help screen leaves it, as any key does.
        if (++waits == 1) press("F1");
    });
    press("F1");
    EXPECT_EQ(read_key(), "");
    EXPECT_EQ(stops_seen, 1);
    EXPECT_EQ(clock.stops, 1);
    EXPECT_EQ(clock.restarts, 1);
    {
        // A screen already holding the clock (the pause) lets help show without a second stop.
        const ClockStopped held;
        press("F1");
        backend.set_wait_hook([&](WaitKind) { press("x"); });
        EXPECT_EQ(read_key(), "");
        EXPECT_EQ(clock.stops, 2);
    }
    EXPECT_EQ(clock.restarts, 2);
}

TEST_F(HelpScreenTest, TheKeyTableNamesEachGameKeyAndThePlayersOwn) {
    set_key_bindings({{*parse_key_name("j"), *parse_key_name("4"), "j"},
                      {*parse_key_name("F5"), *parse_key_name("Esc"), "F5"}});
    const std::vector<HelpKey> keys = help_keys();
    ASSERT_EQ(keys.size(), kBindableKeys.size());
    const auto find = [&](std::string_view key) {
        for (const HelpKey& k : keys)
            if (k.key == key) return k;
        return HelpKey{};
    };
    EXPECT_EQ(find("4").does, "turn left");
    EXPECT_EQ(find("4").own, "j");
    EXPECT_EQ(find("9").does, "next face");
    EXPECT_EQ(find("9").own, "");
    EXPECT_EQ(find("Esc").own, "F5");
}

TEST_F(HelpScreenTest, TheKeyTableShowsTheOwnKeyBesideItsGameKey) {
    set_key_bindings({{*parse_key_name("j"), *parse_key_name("4"), "j"}});
    backend.set_wait_hook([&](WaitKind) {
        // "4" is the seventh key: row 8, the left half; its own key at column 30.
        EXPECT_EQ(text_at(8, 5, 1, 11), "4");
        EXPECT_EQ(text_at(8, 15, 9, 7), "turn left");
        EXPECT_EQ(text_at(8, 30, 1, 11), "j");
        press("x");
    });
    press("F1");
    EXPECT_EQ(read_key(), "");
}

}  // namespace
}  // namespace riddle
