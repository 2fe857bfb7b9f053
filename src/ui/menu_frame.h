// SPDX-License-Identifier: GPL-2.0-or-later
// The look shared by the menu-like screens: an outline (0,0)-(633,385) and an inner box, both in
// colour 2, the band between them tiled with PATTERN and the inner box left black.
#pragma once

#include <string_view>

namespace riddle {

// Draws the outline, the inner box (x1,y1)-(x2,y2) and the tiled band.
void draw_menu_frame(int x1, int y1, int x2, int y2);

// Prints `text` at text row `row`, column `column` in `colour` (the colour stays set).
void print_at(int row, int column, std::string_view text, int colour);

// One step of a selection: `previous` = `value`, `value` moves by `delta` and wraps around within
// low..high.
void step_choice(float& value, float& previous, float delta, float low, float high);

}  // namespace riddle
