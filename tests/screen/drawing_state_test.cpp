// SPDX-License-Identifier: GPL-2.0-or-later
#include <algorithm>
#include <vector>

#include "platform/failure.h"
#include "screen/raster_checks.h"
#include "screen/screen.h"
#include "support/fixture.h"

namespace riddle {
namespace {

using DrawingStateTest = HeadlessTest;

TEST_F(DrawingStateTest, OpenScreenStartsBlankWithDefaults) {
    restore_screen(uniform_screen(3));
    set_view(10, 10, 20, 20);
    set_color(4);
    set_text_pos(5, 5);
    open_screen();
    EXPECT_EQ(save_screen(), uniform_screen(0));
    EXPECT_EQ(foreground_color(), 15);
    EXPECT_EQ(text_row(), 1);
    EXPECT_EQ(text_column(), 1);
    draw_line(639, 479, 639, 479, 2);  // the viewport is the whole screen again
    EXPECT_EQ(pixel(639, 479), 2);
}

TEST_F(DrawingStateTest, RoundingIsHalfToEven) {
    const struct {
        double value;
        int rounded;
    } cases[] = {{26.5, 26}, {27.5, 28}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(round_even(c.value), c.rounded) << c.value;
}

TEST_F(DrawingStateTest, ClearModesWithTheTitleViewport) {
    for (ClearMode mode : {ClearMode::Plain, ClearMode::Graphics, ClearMode::Text}) {
        open_screen();
        restore_screen(uniform_screen(3));
        set_view(0, 0, 639, 399);
        set_text_pos(12, 40);
        clear_screen(mode);
        const bool whole = mode == ClearMode::Text;
        EXPECT_EQ(count_of_colour(0), whole ? 640 * 480 : 640 * 400);
        EXPECT_EQ(pixel(639, 399), 0);
        EXPECT_EQ(pixel(0, 400), whole ? 0 : 3);
        EXPECT_EQ(text_row(), 1);
        EXPECT_EQ(text_column(), 1);
    }

    // A smaller viewport: a plain clear reaches exactly its rectangle.
    restore_screen(uniform_screen(3));
    set_view(300, 200, 100, 150);
    clear_screen();
    const PixelSet cleared = pixels_of_colour(0);
    EXPECT_EQ(cleared.size(), 201u * 51u);
    EXPECT_EQ(*cleared.begin(), std::make_pair(100, 150));
    EXPECT_EQ(*cleared.rbegin(), std::make_pair(300, 200));
}

TEST_F(DrawingStateTest, ViewportOffTheScreenIsRejected) {
    set_view(10, 20, 30, 40);
    for (const auto& corners : std::vector<std::vector<int>>{
             {-1, 0, 10, 10}, {0, 0, 640, 10}, {0, 0, 10, 480}, {0, -5, 10, 10}}) {
        backend.queue_answer(true);
        set_view(corners[0], corners[1], corners[2], corners[3]);
    }
    EXPECT_EQ(count_log("box Unhandled Error #5 - twisting-riddle | Error in set_view: Illegal "
                        "function call  Continue? -> yes"),
              4);
    draw_line(0, 0, 100, 0, 6);  // the viewport set before is still in force
    PixelSet expected;
    for (int x = 10; x <= 30; ++x) expected.insert({x, 20});
    EXPECT_EQ(pixels_of_colour(6), expected);

    EXPECT_THROW(set_view(0, 0, 639, 480), ProgramExit);
    EXPECT_EQ(backend.log_lines().back(),
              "box Unhandled Error #5 - twisting-riddle | Error in set_view: Illegal function call "
              " Continue? -> no");
}

// A screen with a pattern in it: every pixel (x, y) has colour (x + 3y) mod 16.
ScreenPixels patterned_screen() {
    ScreenPixels screen = uniform_screen(0);
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) at(screen, x, y) = (x + 3 * y) % 16;
    }
    return screen;
}

TEST_F(DrawingStateTest, BlocksCaptureAndPlaceByExclusiveOr) {
    const ScreenPixels screen = patterned_screen();
    restore_screen(screen);
    Block block;
    get_block(48, 18, 40, 10, block);  // corners in either order
    ASSERT_EQ(block.width, 9);
    ASSERT_EQ(block.height, 9);
    EXPECT_EQ(block.pixels[0], at(screen, 40, 10));
    EXPECT_EQ(block.pixels[9 * 9 - 1], at(screen, 48, 18));

    put_block_xor(200, 300, block);
    EXPECT_EQ(pixel(200, 300), at(screen, 200, 300) ^ at(screen, 40, 10));
    EXPECT_EQ(pixel(208, 308), at(screen, 208, 308) ^ at(screen, 48, 18));
    const auto nonzero = 81 - std::count(block.pixels.begin(), block.pixels.end(), 0);
    EXPECT_EQ(static_cast<long>(changed_pixels(screen, save_screen()).size()), nonzero);
    put_block_xor(200, 300, block);
    EXPECT_EQ(save_screen(), screen);

    // Relative to the viewport, and the screen's last pixel may be covered.
    set_view(100, 50, 639, 479);
    Block corner;
    get_block(0, 0, 1, 0, corner);
    EXPECT_EQ(corner.pixels, (std::vector<std::uint8_t>{at(screen, 100, 50), at(screen, 101, 50)}));
    put_block_xor(531, 421, block);  // x 631-639, y 471-479
    EXPECT_EQ(pixel(639, 479), at(screen, 639, 479) ^ at(screen, 48, 18));
    put_block_xor(530.5, 420.5, block);  // halves to even: (530, 420)
    EXPECT_EQ(pixel(630, 470), at(screen, 630, 470) ^ at(screen, 40, 10));
}

TEST_F(DrawingStateTest, BlocksOffTheScreenAreRejected) {
    restore_screen(patterned_screen());
    const ScreenPixels before = save_screen();
    Block block;
    get_block(0, 0, 7, 7, block);
    const Block captured = block;
    int boxes = 0;
    const auto rejected = [&](auto call) {
        backend.queue_answer(true);
        call();
        ++boxes;
        EXPECT_EQ(save_screen(), before);
        EXPECT_EQ(block.pixels, captured.pixels);
    };
    rejected([&] { get_block(630, 0, 640, 5, block); });
    rejected([&] { get_block(-1, 0, 5, 5, block); });
    rejected([&] { put_block_xor(633, 0, captured); });
    rejected([&] { put_block_xor(0, -1, captured); });
    rejected([&] { put_block_xor(0, 0, Block{}); });
    set_view(600, 0, 639, 100);
    rejected([&] { get_block(0, 0, 50, 5, block); });  // x 600-650 on the screen
    rejected([&] { put_block_xor(33, 0, captured); });
    EXPECT_EQ(static_cast<int>(backend.log_lines().size()), boxes);
    EXPECT_THROW(put_block_xor(639, 479, captured), ProgramExit);
}

}  // namespace
}  // namespace riddle
