// SPDX-License-Identifier: GPL-2.0-or-later
// The screen services: a 640x480 screen of 16 palette colours with an 80x30 grid of 8x16 text
// cells, and the drawing operations every screen of the game uses. They are the only code that
// writes the frame buffer. Misuses are reported as "Illegal function call" and change nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace riddle {

// A repeating fill pattern, 8 pixels wide: 4 bytes per row, 1 to 256 bytes.
using Tile = std::string;

// A captured rectangle of pixels.
struct Block {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // row by row, palette indices
};

enum class ClearMode { Plain, Graphics, Text };

void open_screen();
void set_color(int fg);
void set_text_pos(int row, int column);
void set_cursor_visible(bool on);
// Prints at the text cursor in the foreground colour and ends the line (end_line = false leaves
// the cursor after the text: only the end-of-program prompt uses it).
void print_text(std::string_view text, bool end_line = true);
std::string number_text(double value);
void clear_screen(ClearMode mode = ClearMode::Plain);
void draw_line(double x1, double y1, double x2, double y2, int colour);
void draw_box(double x1, double y1, double x2, double y2, int colour);
void paint_area(double x, double y, int fill, int border);
void paint_tiled(double x, double y, const Tile& tile, int border);
void draw_arc(double cx, double cy, double radius, int colour, double start, double end);
void set_view(int x1, int y1, int x2, int y2);
void reset_view();
void get_block(int x1, int y1, int x2, int y2, Block& out);
void put_block_xor(double x, double y, const Block& block);

// State read back by the keyboard's line input and by tests.
int text_row();
int text_column();
int foreground_color();
bool cursor_visible();
// Palette index of the screen pixel (x, y) (absolute coordinates).
int pixel(int x, int y);
// Exclusive-or of every pixel of the text cell (row, column) with `colour`.
void xor_text_cell(int row, int column, int colour);
// Fills text row `row` with the background colour (the end-of-program prompt's row).
void clear_text_row(int row);
// The whole screen, for the line input's snapshot.
std::vector<std::uint8_t> save_screen();
void restore_screen(const std::vector<std::uint8_t>& pixels);

// Round to nearest, halves to the even neighbour: the rounding of every pixel position.
int round_even(double v);

}  // namespace riddle
