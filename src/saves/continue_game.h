// SPDX-License-Identifier: GPL-2.0-or-later
// Continuing a saved game: the full check before a new game, the list to choose from, loading
// the chosen cube state, and the check that a chosen game is whole.
#pragma once

#include <cstdint>

#include "core/state.h"

namespace riddle {

// Saved games at which a new game is refused: the most the files hold.
inline constexpr int kFullCount = 10;

// Sets MDRI = 1, after telling the player, when 10 or more games are saved. Clears the screen.
void YOMIKOMI3(std::int16_t& MDRI);

// Lists the saved games and lets the player choose one. With none saved it says so and changes
// nothing. Otherwise DATUMU = 1 and L is the highlighted position; on Enter CAT is the chosen
// game's n and STOCKRECORD its summary, on Esc MDRI = 1 and STOCKRECORD the last summary read.
void YOMIKOMI1(float& L, float& CAT, float& DATUMU, std::int16_t& MDRI);

// Fills cells 1..n*n of faces 1..6 of C (created for n = CAT) from the cube records of game L.
void YOMIKOMI2(float& L, float& CAT);

// True when the chosen game (STOCKRECORD, at `position`) can be played: DVNO 2..10, DIFIC
// 1..5, and its cube records give a colour 1..6 in every cell of its n x n faces. Changes
// nothing on disk.
bool saved_game_intact(int position);

// True when `record` with the 1536 cube bytes `cube` is a game that can be played, by the same
// rules.
bool game_intact(const STOCKITEM& record, const std::uint8_t* cube);

}  // namespace riddle
