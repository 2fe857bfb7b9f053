// SPDX-License-Identifier: GPL-2.0-or-later
// The 8x16 code-page-437 glyphs: row y of glyph b is kFontGlyphs[b][y], bit 7 the leftmost pixel.
#pragma once

namespace riddle {

extern const unsigned char kFontGlyphs[256][16];

}  // namespace riddle
