// SPDX-License-Identifier: GPL-2.0-or-later
// Reading text cells back: whether the screen shows a text, glyph by glyph, in a colour on the
// black background.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "screen/font.h"
#include "screen/screen.h"

namespace riddle {

// The colour a pixel of a text cell shows when `byte` is printed there in `colour` on
// `background`; (dx, dy) is the pixel within the 8x16 cell.
inline int glyph_pixel(unsigned char byte, int colour, int dx, int dy, int background = 0) {
    return (kFontGlyphs[byte][dy] >> (7 - dx)) & 1 ? colour : background;
}

// Screen pixels a comparison passes over (lines drawn over the text, for example).
using PixelFilter = bool (*)(int x, int y);

// Every pixel of the text cell (row, column) shows `byte` in `colour` on `background`, except
// the pixels `ignore` names.
inline testing::AssertionResult cell_shows(int row, int column, unsigned char byte, int colour,
                                           int background = 0, PixelFilter ignore = nullptr) {
    const int x0 = 8 * (column - 1), y0 = 16 * (row - 1);
    for (int dy = 0; dy < 16; ++dy) {
        for (int dx = 0; dx < 8; ++dx) {
            if (ignore != nullptr && ignore(x0 + dx, y0 + dy)) continue;
            const int want = glyph_pixel(byte, colour, dx, dy, background);
            if (pixel(x0 + dx, y0 + dy) != want) {
                return testing::AssertionFailure()
                       << "cell (" << row << "," << column << ") pixel (" << x0 + dx << ","
                       << y0 + dy << ") is " << pixel(x0 + dx, y0 + dy) << ", want " << want;
            }
        }
    }
    return testing::AssertionSuccess();
}

// Every pixel of the cells from (row, column) on shows `text` in `colour` on black, except the
// pixels `ignore` names.
inline testing::AssertionResult text_shown(int row, int column, std::string_view text, int colour,
                                           PixelFilter ignore = nullptr) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const testing::AssertionResult cell =
            cell_shows(row, column + static_cast<int>(i), static_cast<unsigned char>(text[i]),
                       colour, 0, ignore);
        if (!cell) {
            return testing::AssertionFailure() << "'" << text << "' at row " << row << ", column "
                                               << column << ": " << cell.message();
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace riddle
