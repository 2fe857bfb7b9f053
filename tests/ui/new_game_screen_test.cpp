// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/new_game_screen.h"

#include <cstdint>
#include <string>
#include <vector>

#include "ui/ui_fixture.h"

namespace riddle {
namespace {

// A one-digit value as the screen shows it: a blank, then the digit.
std::string digit_text(int value) {
    return std::string{' ', static_cast<char>('0' + value)};
}

using SettingsTest = UiTest;

struct SettingsCase {
    std::vector<std::string> keys;
    float divisions;
    float difficulty;
    std::int16_t back;
};

TEST_F(SettingsTest, KeysStepBothValuesWithWrapAndEnterOrEscLeave) {
    const SettingsCase cases[] = {
        {{"Enter"}, 2, 0, 0},
        {{"Right", "Right", "Right", "Down", "Left", "Enter"}, 5, 5, 0},
        {{"Left", "Enter"}, 10, 0, 0},
        {{"Right", "Right", "Right", "Right", "Right", "Right", "Right", "Right", "Enter"},
         10,
         0,
         0},
        {{"Left", "Right", "Enter"}, 2, 0, 0},
        {{"Down", "Right", "Right", "Right", "Right", "Right", "Right", "Enter"}, 2, 0, 0},
        {{"Up", "Left", "Enter"}, 2, 5, 0},
        {{"Down", "Down", "Left", "Enter"}, 10, 0, 0},
        {{"Down", "Right", "Up", "Right", "Enter"}, 3, 1, 0},
        {{"Right", "a", "Esc"}, 3, 0, 1},
        {{"Right", "Down", "Left", "Esc"}, 3, 5, 1},
        {{"ctrl+Right", "alt+Left", "Tab", "8", "Enter"}, 2, 0, 0},
    };
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys));
        press_all(c.keys);
        float divisions = 7;  // the values held on entry are not looked at
        float difficulty = 3;
        std::int16_t back = 0;
        SENTAKU2(divisions, difficulty, back);
        EXPECT_EQ(divisions, c.divisions);
        EXPECT_EQ(difficulty, c.difficulty);
        EXPECT_EQ(back, c.back);
        EXPECT_TRUE(screen_blank());
        EXPECT_EQ(foreground_color(), 7);
    }
}

TEST_F(SettingsTest, ShowsLabelsAndValuesWithTheChosenRowAndValuesHighlighted) {
    press("Right");
    press("Down");
    float divisions = 0;
    float difficulty = 0;
    std::int16_t back = 0;
    EXPECT_THROW(SENTAKU2(divisions, difficulty, back), InputExhausted);

    EXPECT_EQ(text_at(10, 8, 24, 7), " 1: Number of a division");
    EXPECT_EQ(text_at(12, 8, 14, 11), " 2: Difficulty");
    // Division values at columns 4n + 30; the current one, 3, in colour 14.
    for (int n = 2; n <= 9; ++n) {
        EXPECT_EQ(text_at(10, 4 * n + 30, 2, n == 3 ? 14 : 7), digit_text(n));
    }
    EXPECT_EQ(text_at(10, 70, 2, 7), "10");
    // Difficulty values at columns 8d + 30; the current one, "exercise", in colour 14.
    EXPECT_EQ(text_at(12, 30, 8, 14), "exercise");
    for (int d = 1; d <= 5; ++d) EXPECT_EQ(text_at(12, 8 * d + 30, 2, 7), digit_text(d));

    EXPECT_FALSE(cursor_visible());
    expect_menu_frame(41, 129, 593, 208);
}

}  // namespace
}  // namespace riddle
