// Reading text cells back: whether the screen shows a text, glyph by glyph, in a colour on the
// black background.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "screen/font.h"
#include "screen/screen.h"

namespace riddle {

// The colour a pixel of a text cell shows when `byte` is printed there in `colour` on black;
// (dx, dy) is the pixel within the 8x16 cell.
inline int glyph_pixel(unsigned char byte, int colour, int dx, int dy) {
    return (kFontGlyphs[byte][dy] >> (7 - dx)) & 1 ? colour : 0;
}

// Screen pixels a comparison passes over (lines drawn over the text, for example).
using PixelFilter = bool (*)(int x, int y);

// Every pixel of the cells from (row, column) on shows `text` in `colour`, except the pixels
// `ignore` names.
inline testing::AssertionResult text_shown(int row, int column, std::string_view text, int colour,
                                           PixelFilter ignore = nullptr) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int x0 = 8 * (column - 1 + static_cast<int>(i)), y0 = 16 * (row - 1);
        for (int dy = 0; dy < 16; ++dy) {
            for (int dx = 0; dx < 8; ++dx) {
                if (ignore != nullptr && ignore(x0 + dx, y0 + dy)) continue;
                const int want = glyph_pixel(static_cast<unsigned char>(text[i]), colour, dx, dy);
                if (pixel(x0 + dx, y0 + dy) != want) {
                    return testing::AssertionFailure()
                           << "'" << text << "' at row " << row << ", column " << column
                           << ": cell (" << row << "," << column + static_cast<int>(i)
                           << ") pixel (" << x0 + dx << "," << y0 + dy << ") is "
                           << pixel(x0 + dx, y0 + dy) << ", want " << want;
                }
            }
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace riddle
