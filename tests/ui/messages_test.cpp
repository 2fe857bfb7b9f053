// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/messages.h"

#include <string>

#include "platform/failure.h"
#include "platform/key_queue.h"
#include "ui/ui_fixture.h"

namespace riddle {
namespace {

using MessagesTest = UiTest;

TEST_F(MessagesTest, CongratulationsPictureAndTheWholeScreenAfterwards) {
    // As after the title: the viewport ends at y 399, and text stands on row 29.
    set_view(0, 0, 639, 399);
    set_text_pos(29, 1);
    print_text("left over");
    OMEDETOU();

    EXPECT_EQ(text_at(29, 1, 9, 15), std::string(9, ' ')) << "the whole screen is cleared";
    // Hexagon outlines and the box in colour 6; the hexagons filled red, the rest magenta.
    EXPECT_EQ(pixel(180, 40), 6);
    EXPECT_EQ(pixel(540, 160), 6);
    EXPECT_EQ(pixel(0, 0), 6);
    EXPECT_EQ(pixel(639, 220), 6);
    EXPECT_EQ(pixel(180, 50), 4);
    EXPECT_EQ(pixel(460, 50), 4);
    EXPECT_EQ(pixel(180, 195), 4);
    EXPECT_EQ(pixel(1, 1), 5);
    EXPECT_EQ(pixel(320, 120), 5);
    EXPECT_EQ(pixel(638, 219), 5);
    EXPECT_EQ(count_colour(0, 0, 639, 220, 0), 0);
    EXPECT_EQ(count_colour(0, 221, 639, 221, 0), 640);
    // Thirty nested boxes in colours 1..7 from the outside in, the innermost in colour 2.
    EXPECT_EQ(pixel(1, 223), 1);
    EXPECT_EQ(pixel(638, 398), 1);
    EXPECT_EQ(pixel(3, 225), 2);
    EXPECT_EQ(pixel(13, 235), 7);
    EXPECT_EQ(pixel(15, 237), 1);
    EXPECT_EQ(pixel(59, 281), 2);
    EXPECT_EQ(pixel(580, 340), 2);
    EXPECT_EQ(pixel(0, 222), 0);
    EXPECT_EQ(pixel(2, 224), 0);
    EXPECT_EQ(pixel(639, 399), 0);
    EXPECT_EQ(text_at(19, 26, 31, 6), "C O N G R A T U L A T I O N S !");
    EXPECT_EQ(text_at(21, 30, 23, 6), "P U S H   A N Y   K E Y");
    EXPECT_EQ(foreground_color(), 7);

    // The viewport is the whole screen again.
    draw_line(0, 450, 639, 450, 15);
    EXPECT_EQ(pixel(0, 450), 15);
    EXPECT_EQ(pixel(639, 450), 15);
}

TEST_F(MessagesTest, WaitingMessageInItsFrame) {
    set_color(7);
    SIBARAKU();
    EXPECT_EQ(text_at(11, 28, 21, 7), "  Wait for a while.  ");
    expect_menu_frame(90, 145, 543, 192);
}

TEST_F(MessagesTest, NoticeIsShownDuringItsPauseThenCleared) {
    set_color(7);
    std::string shown;
    int pauses = 0;
    backend.set_wait_hook([&](WaitKind kind) {
        if (kind != WaitKind::Pause) return;
        ++pauses;
        shown = text_at(12, 30, 21, 7);
    });
    show_notice(12, 30, "  There is no data.  ", 5000);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(shown, "  There is no data.  ");
    EXPECT_TRUE(screen_blank());
}

// Keys typed before the farewell are discarded; the first key typed at the prompt ends the
// program with status 0.
TEST_F(MessagesTest, FarewellPromptFlushesEarlierKeysAndEndsOnTheNextKey) {
    for (const char* closing_key : {"Enter", "x"}) {
        SCOPED_TRACE(closing_key);
        set_view(0, 0, 639, 399);  // as after the title: plain clears stop at y 399
        set_text_pos(30, 40);
        print_text("junk", false);
        press("Enter");
        press("a");

        int waits = 0;
        backend.set_wait_hook([&](WaitKind kind) {
            if (kind != WaitKind::Input) return;
            if (++waits > 1) throw InputExhausted{};
            EXPECT_TRUE(key_queue().empty());
            EXPECT_EQ(text_at(12, 15, 42, 11), "    -----   You must be tired.   -----    ");
            EXPECT_EQ(text_at(30, 1, 25, 7), "Press any key to continue");
            EXPECT_EQ(text_at(30, 40, 4, 7), "    ");
            EXPECT_EQ(text_row(), 30);
            EXPECT_EQ(text_column(), 26);
            press(closing_key);
        });
        int status = -1;
        try {
            ENDDISP();
        } catch (const ProgramExit& e) {
            status = e.status;
        }
        EXPECT_EQ(status, 0);
        EXPECT_EQ(waits, 1);
        EXPECT_TRUE(key_queue().empty());
    }
}

}  // namespace
}  // namespace riddle
