// SPDX-License-Identifier: GPL-2.0-or-later
// Text on the 80x30 grid of 8x16 cells: printing with wrap and scroll, the text form of
// numbers, and the cell operations of the line input and the end-of-program prompt. Text
// ignores the viewport.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/failure.h"
#include "screen/font.h"
#include "screen/screen.h"
#include "screen/screen_state.h"

namespace riddle {

namespace {

constexpr int kMaxFixedDigits = 7;

Rect cell_rect(int row, int column) {
    const int x = kCellWidth * (column - 1);
    const int y = kCellHeight * (row - 1);
    return Rect{x, y, x + kCellWidth - 1, y + kCellHeight - 1};
}

bool valid_cell(int row, int column) {
    return row >= 1 && row <= kTextRows && column >= 1 && column <= kTextColumns;
}

void draw_glyph(const ScreenState& s, unsigned char byte) {
    const Rect cell = cell_rect(s.row, s.column);
    for (int y = 0; y < kCellHeight; ++y) {
        const unsigned bits = kFontGlyphs[byte][y];
        std::uint8_t* out = &frame().at(cell.x1, cell.y1 + y);
        for (int x = 0; x < kCellWidth; ++x) {
            out[x] = static_cast<std::uint8_t>((bits & (0x80u >> x)) ? s.foreground : s.background);
        }
    }
}

// Moves the whole screen up one text row; the bottom row becomes background.
void scroll_up() {
    auto& pixels = frame().pixels;
    const std::size_t row_bytes = static_cast<std::size_t>(kScreenWidth) * kCellHeight;
    std::memmove(pixels.data(), pixels.data() + row_bytes, pixels.size() - row_bytes);
    fill_rect(Rect{0, kScreenHeight - kCellHeight, kScreenWidth - 1, kScreenHeight - 1},
              screen_state().background);
}

void end_line(ScreenState& s) {
    s.column = 1;
    if (s.row == kTextRows) {
        scroll_up();
    } else {
        ++s.row;
    }
}

}  // namespace

void print_text(std::string_view text, bool end_with_new_line) {
    ScreenState& s = screen_state();
    FrameWrite write;
    if (s.column != 1 && s.column - 1 + static_cast<long>(text.size()) > kTextColumns) {
        end_line(s);
    }
    for (char c : text) {
        if (s.column > kTextColumns) end_line(s);
        draw_glyph(s, static_cast<unsigned char>(c));
        ++s.column;
    }
    if (end_with_new_line) end_line(s);
}

void xor_text_cell(int row, int column, int colour) {
    if (!valid_cell(row, column)) {
        report_failure(kIllegalFunctionCall, "xor_text_cell");
        return;
    }
    const Rect cell = cell_rect(row, column);
    FrameWrite write;
    for (int y = cell.y1; y <= cell.y2; ++y) {
        for (int x = cell.x1; x <= cell.x2; ++x) frame().at(x, y) ^= colour & 15;
    }
}

void clear_text_row(int row) {
    if (!valid_cell(row, 1)) {
        report_failure(kIllegalFunctionCall, "clear_text_row");
        return;
    }
    FrameWrite write;
    fill_rect(Rect{0, cell_rect(row, 1).y1, kScreenWidth - 1, cell_rect(row, 1).y2},
              screen_state().background);
}

std::string number_text(double value) {
    if (!std::isfinite(value)) return std::isnan(value) ? " NaN" : (value < 0 ? "-Inf" : " Inf");
    if (value == 0.0) return " 0";
    const std::string sign = value < 0 ? "-" : " ";

    // Seven significant digits: d.dddddde[+-]x...
    char scaled[32];
    std::snprintf(scaled, sizeof scaled, "%.*e", kMaxFixedDigits - 1, std::fabs(value));
    std::string digits = std::string(1, scaled[0]) + std::string(scaled + 2, kMaxFixedDigits - 1);
    const int exponent = std::atoi(scaled + kMaxFixedDigits + 2);
    digits.erase(digits.find_last_not_of('0') + 1);
    const int count = static_cast<int>(digits.size());

    // Fixed form when it needs no more than seven digits.
    if (exponent >= 0 && exponent < kMaxFixedDigits) {
        if (count <= exponent + 1) return sign + digits + std::string(exponent + 1 - count, '0');
        return sign + digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    }
    if (exponent < 0 && -exponent - 1 + count <= kMaxFixedDigits) {
        return sign + "." + std::string(-exponent - 1, '0') + digits;
    }
    char exponent_text[16];
    std::snprintf(exponent_text, sizeof exponent_text, "E%c%02d", exponent < 0 ? '-' : '+',
                  std::abs(exponent));
    const std::string mantissa = count > 1 ? digits.substr(0, 1) + "." + digits.substr(1) : digits;
    return sign + mantissa + exponent_text;
}

}  // namespace riddle
