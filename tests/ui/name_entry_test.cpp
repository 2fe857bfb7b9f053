// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/name_entry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys/keymap.h"
#include "ui/ui_fixture.h"

namespace riddle {
namespace {

using NameEntryTest = UiTest;

struct NameCase {
    std::string typed;
    std::string name;
    int beeps;
};

TEST_F(NameEntryTest, AcceptsOneToThirtyBytesExactlyAsTypedAndBeepsOtherwise) {
    const NameCase cases[] = {
        {"Bob\r", "Bob", 0},
        {"\rBob\r", "Bob", 1},
        {std::string(31, 'a') + "\r" + "Bob\r", "Bob", 1},
        {std::string(30, 'z') + "\r", std::string(30, 'z'), 0},
        {" \r", " ", 0},
        {"\r\r \r", " ", 2},
        {"a\x1b"
         "b\r",
         "a\x1b"
         "b",
         0},
        {" Mr, \"X\" \r", " Mr, \"X\" ", 0},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.typed));
        backend.clear_log();
        type_at_waits(c.typed);
        std::string name = "old";
        NAMAENYUURYOKU(name);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(count_log("beep"), c.beeps);
    }
}

TEST_F(NameEntryTest, ShowsTheFramedPromptAndEchoesTheNameOnTheUnderline) {
    set_color(7);  // as every screen before it leaves it
    type_at_waits("Bob\r");
    std::string name;
    NAMAENYUURYOKU(name);
    EXPECT_EQ(text_at(10, 17, 36, 7), "Input your name.  (Within 30 letter)");
    EXPECT_EQ(text_at(12, 17, 4, 7), "Bob ");
    EXPECT_EQ(count_colour(129, 193, 369, 193, 2), 241);
    expect_menu_frame(90, 129, 513, 208);
}

// A rejected attempt, however long its echo, leaves no trace: the screen after the accepted
// name is the one a first-time "Bob" gives.
TEST_F(NameEntryTest, RejectedAttemptIsWipedCompletely) {
    type_at_waits("Bob\r");
    std::string name;
    NAMAENYUURYOKU(name);
    const std::vector<std::uint8_t> clean = save_screen();

    for (const std::string& rejected : {std::string(31, 'x'), std::string(150, 'y')}) {
        SCOPED_TRACE(rejected.size());
        open_screen();
        type_at_waits(rejected + "\rBob\r");
        NAMAENYUURYOKU(name);
        EXPECT_EQ(name, "Bob");
        EXPECT_TRUE(save_screen() == clean);
    }
}

// Typed characters reach the game as their code-page-437 bytes (the key map drops those without
// one): the name keeps those bytes and its echo shows their glyphs.
TEST_F(NameEntryTest, AccentedLettersAreKeptAndShownInCodePage437) {
    set_color(7);
    std::string typed;
    for (const char32_t c : std::u32string_view(U"Müller é£€\r"))
        if (const auto stroke = bios_code({Key::Character, c, {}}))
            typed += static_cast<char>(stroke->character);
    type_at_waits(typed);
    std::string name;
    NAMAENYUURYOKU(name);
    EXPECT_EQ(name, "M\x81ller \x82\x9c");
    EXPECT_TRUE(text_shown(12, 17, name, 7));
}

}  // namespace
}  // namespace riddle
