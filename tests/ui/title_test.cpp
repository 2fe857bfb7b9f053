// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/title.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/frame.h"
#include "ui/keyboard.h"
#include "ui/ui_fixture.h"

namespace riddle {
namespace {

class TitleTest : public UiTest {
  protected:
    // Runs the title screen, keeping the picture as it stands when the pause begins and typing
    // Enter then.
    void run_title() {
        backend.set_wait_hook([this](WaitKind kind) {
            if (kind != WaitKind::Pause) return;
            picture = save_screen();
            pause_began = backend.peek_clock();
            press("Enter");
        });
        SYOKIGAMEN();
        backend.set_wait_hook(nullptr);
    }
    int at(int x, int y) const { return picture[static_cast<std::size_t>(y) * kScreenWidth + x]; }

    std::vector<std::uint8_t> picture;
    LocalTime pause_began;
};

struct Point {
    int x, y;
};

struct LogoGlyph {
    int colour;
    int x1, x2;                  // extent
    std::vector<Point> band;     // points the fill must reach
    std::vector<Point> outside;  // counters and gaps it must not
};

TEST_F(TitleTest, LogoGlyphsAreFilledAndStayWithinTheirExtents) {
    run_title();
    const LogoGlyph glyphs[] = {
        {1,
         40,
         180,
         {{100, 165}, {110, 85}, {165, 125}, {110, 245}, {55, 200}, {55, 130}},
         {{55, 165}, {110, 125}, {110, 205}}},
        {4,
         185,
         313,
         {{200, 165}, {245, 85}, {245, 245}, {298, 140}, {298, 185}, {265, 185}},
         {{245, 165}, {298, 160}, {270, 215}}},
        {3,
         319,
         460,
         {{390, 85}, {330, 85}, {450, 85}, {390, 180}, {390, 255}, {370, 104}},
         {{340, 150}, {430, 150}, {355, 110}}},
        {6,
         463,
         599,
         {{478, 165}, {510, 85}, {575, 130}, {510, 175}, {580, 250}, {550, 215}},
         {{530, 130}, {505, 240}, {595, 200}}},
    };
    for (const LogoGlyph& g : glyphs) {
        SCOPED_TRACE(g.colour);
        // The logo occupies y 0..269; the edition word and the texts below use colour 3 too.
        int inside = 0;
        for (int y = 0; y < 270; ++y) {
            for (int x = 0; x < kScreenWidth; ++x) {
                if (at(x, y) != g.colour) continue;
                ASSERT_TRUE(x >= g.x1 && x <= g.x2 && y >= 70 && y <= 260)
                    << "glyph colour at (" << x << "," << y << ")";
                ++inside;
            }
        }
        // A filled band covers thousands of pixels; its contours alone a few hundred.
        EXPECT_GT(inside, 8000);
        for (const Point& p : g.band) EXPECT_EQ(at(p.x, p.y), g.colour) << p.x << "," << p.y;
        for (const Point& p : g.outside) EXPECT_EQ(at(p.x, p.y), 0) << p.x << "," << p.y;
    }
}

TEST_F(TitleTest, EditionWordVersionAndTitleText) {
    run_title();
    // E (third cell, at screen x 295): a stem and three bars.
    for (int y = 280; y <= 320; ++y) EXPECT_EQ(at(295, y), 3) << y;
    for (int x = 295; x <= 315; ++x) {
        EXPECT_EQ(at(x, 280), 3);
        EXPECT_EQ(at(x, 300), 3);
        EXPECT_EQ(at(x, 320), 3);
    }
    // S (last cell, at 385): its upper arc passes the top and its lower arc the bottom.
    EXPECT_EQ(at(395, 280), 3);
    EXPECT_EQ(at(395, 320), 3);
    // Only stroke outlines: the word's cells keep black inside.
    EXPECT_EQ(at(305, 290), 0);
    // The six cells cover x 235..405, y 280..320 of the viewport (225,270)-(415,330).
    int word = 0;
    for (int y = 270; y <= 330; ++y) {
        for (int x = 225; x <= 415; ++x) {
            if (at(x, y) != 3) continue;
            EXPECT_TRUE(x >= 235 && x <= 405 && y >= 280 && y <= 320) << x << "," << y;
            ++word;
        }
    }
    EXPECT_GT(word, 400);
    EXPECT_LT(word, 1000);
    restore_screen(picture);
    EXPECT_EQ(text_at(21, 60, 7, 3), "Ver.2.2");
    EXPECT_EQ(text_at(23, 20, 36, 6), "3 Geometric Twisting Riddle (PIECES)");
}

TEST_F(TitleTest, LastsEightSecondsKeepsKeysAndLeavesTheViewportToY399) {
    run_title();
    const long long held = ms_of(backend.peek_clock()) - ms_of(pause_began);
    // The clock counts in ticks of 1/18.2 s, so 8 s of it may be a tick less of real time.
    EXPECT_GE(held, 8000 - 55);
    EXPECT_LT(held, 8200);
    EXPECT_EQ(read_key(), kKeyEnter) << "the key typed during the title waits for the menu";

    EXPECT_TRUE(screen_blank());
    EXPECT_EQ(foreground_color(), 7);
    EXPECT_EQ(text_row(), 1);
    EXPECT_EQ(text_column(), 1);
    draw_line(0, 450, 639, 450, 15);
    EXPECT_EQ(count_colour(0, 400, 639, 479, 15), 0);
    draw_line(0, 399, 639, 399, 15);
    EXPECT_EQ(count_colour(0, 399, 639, 399, 15), 640);
    set_text_pos(29, 1);
    print_text("Row 29");
    EXPECT_EQ(text_at(29, 1, 6, 7), "Row 29");
}

}  // namespace
}  // namespace riddle
