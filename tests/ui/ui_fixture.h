// SPDX-License-Identifier: GPL-2.0-or-later
// Fixture and read-back helpers for the menu and message screen tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/state.h"
#include "platform/frame.h"
#include "screen/raster_checks.h"
#include "screen/screen.h"
#include "support/fixture.h"
#include "support/text_cells.h"

namespace riddle {

// A headless test with the game's background tile in PATTERN, as start-up builds it.
class UiTest : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        PATTERN = game_tile();
    }

    void press_all(const std::vector<std::string>& keys) {
        for (const std::string& k : keys) press(k);
    }

    // Types `text` at the routine's input wait points, at most 15 keystrokes at a time (what the
    // key queue holds); once all of it has been typed the next wait throws InputExhausted.
    void type_at_waits(std::string text) {
        pending_ = std::move(text);
        backend.set_wait_hook([this](WaitKind kind) {
            if (kind != WaitKind::Input) return;
            if (pending_.empty()) throw InputExhausted{};
            const std::size_t n = std::min<std::size_t>(pending_.size(), 15);
            type(pending_.substr(0, n));
            pending_.erase(0, n);
        });
    }

  private:
    std::string pending_;
};

// The text shown in `colour` on black in `length` cells from (row, column), read back glyph by
// glyph; a cell that shows no glyph in that colour reads as '\x01'.
inline std::string text_at(int row, int column, int length, int colour) {
    std::string text;
    for (int i = 0; i < length; ++i) {
        char found = '\x01';
        // Printable characters first, so that a blank cell reads as a blank.
        for (int g = 32; g < 32 + 256; ++g) {
            if (cell_shows(row, column + i, static_cast<unsigned char>(g % 256), colour)) {
                found = static_cast<char>(g % 256);
                break;
            }
        }
        text += found;
    }
    return text;
}

// Number of pixels of `colour` in the rectangle (x1,y1)-(x2,y2), both corners included.
inline int count_colour(int x1, int y1, int x2, int y2, int colour) {
    const std::vector<std::uint8_t> screen = save_screen();
    int count = 0;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) count += screen[y * kScreenWidth + x] == colour ? 1 : 0;
    }
    return count;
}

// The framed look: the outline and the inner box (x1,y1)-(x2,y2) in colour 2, the band between
// them tiled (light green on the tile's top row, dark grey in its middle, in phase with the
// screen's corner) and the inner box black.
inline void expect_menu_frame(int x1, int y1, int x2, int y2) {
    EXPECT_EQ(pixel(0, 0), 2);
    EXPECT_EQ(pixel(633, 385), 2);
    EXPECT_EQ(pixel(x1, y1), 2);
    EXPECT_EQ(pixel(x2, y2), 2);
    EXPECT_EQ(pixel(8, 9), 10);
    EXPECT_EQ(pixel(4, 4), 8);
    EXPECT_EQ(pixel(600, 300), pixel(8 + 600 % 8, 9 + 300 % 9));
    EXPECT_EQ(pixel(x1 + 4, y1 + 3), 0);
    EXPECT_EQ(pixel(634, 386), 0);
}

}  // namespace riddle
