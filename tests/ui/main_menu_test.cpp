// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/main_menu.h"

#include <string>
#include <vector>

#include "ui/keyboard.h"
#include "ui/ui_fixture.h"

namespace riddle {
namespace {

using MainMenuTest = UiTest;

constexpr const char* kEntries[] = {" 1 :    N E W", " 2 : CONTINUATION", " 3 :   CLEAN UP",
                                    " 4 :    E N D"};

struct MenuCase {
    std::vector<std::string> keys;
    float chosen;
};

TEST_F(MainMenuTest, KeysChooseAnEntryWithWrapAndIgnoreTheRest) {
    const MenuCase cases[] = {
        {{"Enter"}, 1},
        {{"Up", "Enter"}, 4},
        {{"Down", "Down", "Down", "Down", "Enter"}, 1},
        {{"Down", "Down", "Enter"}, 3},
        {{"Left", "Right", "Esc", "a", "Z", "ctrl+Up", "alt+Down", "Enter"}, 1},
        {{"shift+Up", "Enter"}, 4},
        // With no settings store to keep them in (the page), O shows no options.
        {{"o", "O", "Enter"}, 1},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys));
        press_all(c.keys);
        float L = 99;
        SENTAKU(L);
        EXPECT_EQ(L, c.chosen);
        EXPECT_TRUE(screen_blank());
        EXPECT_EQ(foreground_color(), 7);
    }
}

TEST_F(MainMenuTest, ShowsTheFramedEntriesWithTheChosenOneHighlighted) {
    press("Down");
    press("Down");
    press("Up");
    float L = 0;
    EXPECT_THROW(SENTAKU(L), InputExhausted);
    EXPECT_EQ(L, 2);
    for (int i = 1; i <= 4; ++i) {
        const std::string entry = kEntries[i - 1];
        EXPECT_EQ(text_at(2 * i + 7, 30, static_cast<int>(entry.size()), i == 2 ? 11 : 7), entry);
    }
    EXPECT_FALSE(cursor_visible());
    expect_menu_frame(217, 119, 376, 250);
}

TEST_F(MainMenuTest, FirstPassHighlightsTheFirstEntryWhenNoKeyWaits) {
    // A key read just before, as the previous screen's last key is, so that the menu's first
    // empty read is not yet a wait point.
    press("a");
    read_key();
    float L = 0;
    EXPECT_THROW(SENTAKU(L), InputExhausted);
    EXPECT_EQ(text_at(9, 30, 13, 11), kEntries[0]);
    EXPECT_EQ(text_at(11, 30, 17, 7), kEntries[1]);
    EXPECT_EQ(text_at(15, 30, 13, 7), kEntries[3]);
}

}  // namespace
}  // namespace riddle
