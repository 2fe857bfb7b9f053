// SPDX-License-Identifier: GPL-2.0-or-later
// The saved-game list shared by continuing and clean-up: reading the summaries, the table on
// the tiled background and the Up/Down/Enter/Esc choice.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/state.h"

namespace riddle {

// The list has room for 11 games; a longer summary file lists its first 11.
inline constexpr int kListedGames = 11;

// Reads the summary file (creating it empty if missing) and returns the number of saved games;
// `listed` receives the first of them, at most 11. STOCKRECORD holds the last summary read. A
// file error is reported for `routine` and reads as no saved game.
int read_saved_list(const std::string& routine, std::vector<STOCKITEM>& listed);

// How the list numbers its rows: by each record's RECNO - 1, or by position - 1.
enum class ListNumbers { ByRecord, ByPosition };

// Draws the headings and rows in colour 7, then the grid and the outline in colour
// 2 (with the box around the help lines when `help_box`), and fills the band around the table
// with PATTERN.
void draw_saved_list(const std::vector<STOCKITEM>& listed, ListNumbers numbers, bool help_box);

// The choice loop over positions 1..count, the first highlighted on entry: Up and Down move the
// highlight (colour 13) with wrap-around, Enter chooses, Esc clears the screen and backs out.
// Returns true on Enter; `position` holds the highlighted position either way. With `write_out`,
// W calls it with the highlighted position (it leaves the list drawn again), and the highlight
// is shown again.
bool choose_saved_game(int count, float& position,
                       const std::function<void(int)>& write_out = nullptr);

}  // namespace riddle
