// SPDX-License-Identifier: GPL-2.0-or-later
#include "saves/records_screen.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "saves/records.h"
#include "saves/records_file.h"
#include "saves/solve_file.h"
#include "saves/solve_playback.h"
#include "screen/screen.h"
#include "ui/keyboard.h"
#include "ui/menu_frame.h"
#include "ui/over_screen.h"
#include "ui/play_clock.h"

namespace riddle {

namespace {

constexpr int kMarkColumn = 3;
constexpr int kScrollColumn = 77;
constexpr int kHeadingRow = 4;
constexpr int kFirstRow = 5;
constexpr std::size_t kShownRows = 10;
constexpr int kDetailRow = 16;
constexpr int kMessageRow = 21;
constexpr std::size_t kMessageWidth = 73;
constexpr std::string_view kKeysLine = "Up, Down: choose  W: write the best solve out  Esc: back";
constexpr std::string_view kPlaybackKeysLine =
    "Up, Down: choose  W: write out  Enter: play back  F: 4x faster  Esc: back";
constexpr int kFaster = 4;

// The columns of the table: the cube, the difficulty, the games completed, the best time, the
// best mean of 5, the fewest turns.
constexpr int kCubeColumn = 5;
constexpr int kDificColumn = 15;
constexpr int kSolvedColumn = 21;
constexpr int kBestColumn = 30;
constexpr int kMeanColumn = 41;
constexpr int kTurnsColumn = 53;
// The detail of the chosen row: what, the value, the player, the day.
constexpr int kValueColumn = 19;
constexpr int kNameColumn = 29;
constexpr int kDateColumn = 61;

std::string cube_text(int n) {
    const std::string size = std::to_string(n);
    return size + "x" + size + "x" + size;
}

// HH:MM:SS, as the saved list shows a playing time.
std::string time_of(int seconds) {
    std::string text;
    for (const int part : {seconds / 3600, seconds / 60 % 60, seconds % 60}) {
        if (!text.empty()) text += ':';
        text += static_cast<char>('0' + part / 10 % 10);
        text += static_cast<char>('0' + part % 10);
    }
    return text;
}

// The name field without its trailing blanks.
std::string name_of(const SolveRecord& record) {
    const std::string& name = record.log.name;
    return name.substr(0, name.find_last_not_of(' ') + 1);
}

// `text` right-aligned in `width` columns.
std::string right(const std::string& text, std::size_t width) {
    return std::string(width - std::min(width, text.size()), ' ') + text;
}

struct Screen {
    std::vector<SolveRecord> records;
    std::vector<RecordRow> rows;
    std::size_t chosen = 0;
    std::size_t first = 0;  // the first row shown
    std::string message;
};

void draw_detail_line(int row, std::string_view what, const std::string& value,
                      const SolveRecord& record) {
    print_at(row, kCubeColumn, what, kOverTextColour);
    print_at(row, kValueColumn, value, kOverKeyColour);
    print_at(row, kNameColumn, name_of(record), kOverKeyColour);
    print_at(row, kDateColumn, record.date, kOverKeyColour);
}

void draw_detail(const Screen& screen) {
    const RecordRow& row = screen.rows[screen.chosen];
    print_at(kDetailRow, kCubeColumn,
             cube_text(row.n) + ", difficulty " + std::to_string(row.difficulty), kOverTitleColour);
    print_at(kDetailRow, kNameColumn, "Player", kOverTitleColour);
    print_at(kDetailRow, kDateColumn, "Completed", kOverTitleColour);
    const SolveRecord& best = screen.records[row.best];
    draw_detail_line(kDetailRow + 1, "Best time", time_of(best.seconds), best);
    if (row.mean_last)
        draw_detail_line(kDetailRow + 2, "Mean of 5", time_of(row.mean_seconds),
                         screen.records[*row.mean_last]);
    else
        print_at(kDetailRow + 2, kCubeColumn, "Mean of 5     after five games completed",
                 kOverTextColour);
    const SolveRecord& fewest = screen.records[row.fewest];
    draw_detail_line(kDetailRow + 3, "Fewest turns", std::to_string(fewest.turns), fewest);
}

void draw_records(const Screen& screen) {
    draw_over_frame();
    print_at(2, 34, "R E C O R D S", kOverTitleColour);
    print_at(kHeadingRow, kCubeColumn, "Cube", kOverTitleColour);
    print_at(kHeadingRow, kDificColumn, "dific", kOverTitleColour);
    print_at(kHeadingRow, kSolvedColumn, "solved", kOverTitleColour);
    print_at(kHeadingRow, kBestColumn, "best time", kOverTitleColour);
    print_at(kHeadingRow, kMeanColumn, "mean of 5", kOverTitleColour);
    print_at(kHeadingRow, kTurnsColumn, "fewest turns", kOverTitleColour);
    if (screen.rows.empty()) {
        print_at(kFirstRow, kCubeColumn, "No scored game has been completed yet.", kOverTextColour);
        print_at(kBackRow, kCubeColumn, "Esc: back", kOverTitleColour);
        return;
    }
    const std::size_t last = std::min(screen.rows.size(), screen.first + kShownRows);
    for (std::size_t i = screen.first; i < last; ++i) {
        const RecordRow& row = screen.rows[i];
        const int at = kFirstRow + static_cast<int>(i - screen.first);
        print_at(at, kCubeColumn, cube_text(row.n), kOverKeyColour);
        print_at(at, kDificColumn + 2, std::to_string(row.difficulty), kOverKeyColour);
        print_at(at, kSolvedColumn, right(std::to_string(row.count), 6), kOverKeyColour);
        print_at(at, kBestColumn, time_of(screen.records[row.best].seconds), kOverKeyColour);
        print_at(at, kMeanColumn, row.mean_last ? time_of(row.mean_seconds) : "   --",
                 kOverKeyColour);
        print_at(at, kTurnsColumn, right(std::to_string(screen.records[row.fewest].turns), 12),
                 kOverKeyColour);
    }
    // The rows above and below the ones shown, marked in the last column.
    if (screen.first > 0) print_at(kFirstRow, kScrollColumn, "^", kOverTextColour);
    if (last < screen.rows.size())
        print_at(kFirstRow + static_cast<int>(kShownRows) - 1, kScrollColumn, "v", kOverTextColour);
    print_at(kFirstRow + static_cast<int>(screen.chosen - screen.first), kMarkColumn, ">",
             kOverTitleColour);
    draw_detail(screen);
    print_at(kMessageRow, kCubeColumn, screen.message, kOverTextColour);
    print_at(kBackRow, kCubeColumn, playback_offered() ? kPlaybackKeysLine : kKeysLine,
             kOverTitleColour);
}

// Writes the best solve of the chosen row to its text file; the line that says how it went.
std::string write_best_solve(const Screen& screen) {
    const RecordRow& row = screen.rows[screen.chosen];
    return write_solve_file(
        screen.records[row.best].log,
        "solve-" + cube_text(row.n) + "-" + std::to_string(row.difficulty) + ".txt", kMessageWidth);
}

void move_choice(Screen& screen, bool up) {
    const std::size_t count = screen.rows.size();
    screen.chosen = (screen.chosen + (up ? count - 1 : 1)) % count;
    if (screen.chosen < screen.first) screen.first = screen.chosen;
    if (screen.chosen >= screen.first + kShownRows) screen.first = screen.chosen + 1 - kShownRows;
    screen.message.clear();
}

}  // namespace

void show_records_screen() {
    const ClockStopped stopped;
    const ScreenKept kept;
    Screen screen;
    screen.records = read_records();
    screen.rows = record_rows(screen.records);
    for (;;) {
        draw_records(screen);
        const std::string code = await_key();
        if (code == kKeyEsc) return;
        if (screen.rows.empty()) continue;
        if (code == kKeyUp || code == kKeyDown) {
            move_choice(screen, code == kKeyUp);
        } else if (code == "w" || code == "W") {
            screen.message = write_best_solve(screen);
        } else if ((code == kKeyEnter || code == "f" || code == "F") && playback_offered()) {
            play_back(screen.records[screen.rows[screen.chosen].best].log,
                      code == kKeyEnter ? 1 : kFaster);
        }
    }
}

}  // namespace riddle
