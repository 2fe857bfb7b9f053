// SPDX-License-Identifier: GPL-2.0-or-later
#include "saves/saved_list.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "saves/record_file.h"
#include "saves/summary_record.h"
#include "screen/screen.h"
#include "ui/keyboard.h"
#include "ui/menu_frame.h"

namespace riddle {

namespace {

constexpr int kFirstRow = 8;  // text row of position 1
constexpr int kMarkColumn = 5;
constexpr int kGridColour = 2;
constexpr int kTextColour = 7;
constexpr int kHighlightColour = 13;

// The number text of `number` and the blank after it.
std::string mark(double number) {
    return number_text(number) + " ";
}

void print_mark(int position, int colour) {
    print_at(kFirstRow - 1 + position, kMarkColumn, mark(position - 1), colour);
}

void draw_grid() {
    for (int x : {30, 55, 295, 343, 391, 471, 559, 591}) draw_line(x, 95, x, 271, kGridColour);
    for (int t = 0; t <= 11; ++t) draw_line(30, 95 + 16 * t, 591, 95 + 16 * t, kGridColour);
}

}  // namespace

int read_saved_list(const std::string& routine, std::vector<STOCKITEM>& listed) {
    listed.clear();
    if (report_if_failed(settle_saved_games(), routine)) return 0;
    // The count comes from the file's size; only the summaries listed are read.
    std::uint64_t size = 0;
    if (report_if_failed(file_size(kSummaryFile, size, true), routine)) return 0;
    const std::uint64_t count = size / kSummaryLength;
    const auto shown = static_cast<int>(std::min<std::uint64_t>(count, kListedGames));
    Bytes summary;
    if (report_if_failed(
            read_range(kSummaryFile, 0, static_cast<std::size_t>(shown) * kSummaryLength, summary,
                       true),
            routine))
        return 0;
    for (int t = 0; t < shown; ++t) {
        listed.push_back(decode_summary(summary.data() + t * kSummaryLength));
    }
    if (!listed.empty()) STOCKRECORD = listed.back();
    return static_cast<int>(std::min<std::uint64_t>(count, std::numeric_limits<int>::max()));
}

void draw_saved_list(const std::vector<STOCKITEM>& listed, ListNumbers numbers, bool help_box) {
    const auto text = [](int row, int column, std::string_view value) {
        print_at(row, column, value, kTextColour);
    };
    text(7, 11, "     N A M E      ");
    text(7, 38, "dv-No");
    text(7, 44, "dific");
    text(7, 52, "start");
    text(7, 61, "  time");
    text(7, 71, "rmks");
    int position = 1;
    for (const STOCKITEM& item : listed) {
        const int row = kFirstRow - 1 + position;
        text(row, kMarkColumn,
             mark(numbers == ListNumbers::ByRecord ? item.RECNO - 1 : position - 1));
        text(row, 9, field_text(item.NAME));
        text(row, 40, mark(item.DVNO));
        text(row, 46, mark(item.DIFIC));
        text(row, 50, field_text(item.START));
        text(row, 61, field_text(item.TIME));
        text(row, 71, field_text(item.RMKS));
        ++position;
    }
    draw_grid();
    draw_box(0, 0, 633, 385, kGridColour);
    if (help_box) draw_box(100, 288, 540, 336, kGridColour);
    paint_tiled(1, 1, PATTERN, kGridColour);
}

bool choose_saved_game(int count, float& position, const std::function<void(int)>& write_out) {
    position = 1;
    print_mark(1, kHighlightColour);
    for (;;) {
        const std::string key = read_key();
        if (key == kKeyEsc) {
            clear_screen();
            return false;
        }
        if (key == kKeyEnter) return true;
        if ((key == "w" || key == "W") && write_out) {
            write_out(round_even(position));
            print_mark(round_even(position), kHighlightColour);
        }
        if (key == kKeyUp || key == kKeyDown) {
            float previous = 0;
            step_choice(position, previous, key == kKeyUp ? -1 : 1, 1, static_cast<float>(count));
            print_mark(round_even(previous), kTextColour);
            print_mark(round_even(position), kHighlightColour);
        }
        set_color(kTextColour);
    }
}

}  // namespace riddle
