// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/line_input.h"

#include <vector>

#include "screen/screen.h"
#include "ui/clock.h"
#include "ui/keyboard.h"

namespace riddle {

namespace {

constexpr int kTextRows = 30;
constexpr int kTextColumns = 80;
constexpr int kTabWidth = 8;

// Inverts the cell where the next character will appear (the start of the next row once the
// row is full); nothing when that would be below the last row.
void toggle_cursor() {
    int row = text_row();
    int column = text_column();
    if (column > kTextColumns) {
        ++row;
        column = 1;
    }
    if (row <= kTextRows) xor_text_cell(row, column, foreground_color());
}

// Waits for a one-byte code; two-byte codes are consumed and ignored.
unsigned char next_character() {
    for (;;) {
        const std::string code = await_typed_key();
        if (code.size() == 1) return static_cast<unsigned char>(code[0]);
    }
}

// Prints one character at the text cursor, wrapping at the end of the row like the echo does.
void echo(char c) {
    print_text(std::string_view(&c, 1), false);
}

void append(std::string& text, char c) {
    text += c;
    echo(c);
}

}  // namespace

void read_line(std::string& text) {
    const int start_row = text_row();
    const int start_column = text_column();
    const std::vector<std::uint8_t> snapshot = save_screen();
    std::string typed;
    for (;;) {
        toggle_cursor();
        const unsigned char c = next_character();
        toggle_cursor();
        switch (c) {
            case 13:
                print_text("");
                text = typed;
                return;
            case 8:
                if (typed.empty()) break;
                typed.pop_back();
                restore_screen(snapshot);
                set_text_pos(start_row, start_column);
                for (char t : typed) echo(t);
                break;
            case 9:
                do append(typed, ' ');
                while (typed.size() % kTabWidth != 0);
                break;
            case 7:
                beep();
                break;
            case 10:
            case 11:
            case 12:
            case 28:
            case 29:
            case 30:
            case 31:
                break;
            default:
                append(typed, static_cast<char>(c));
                break;
        }
    }
}

}  // namespace riddle
