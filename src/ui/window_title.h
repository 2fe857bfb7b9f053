// SPDX-License-Identifier: GPL-2.0-or-later
// What the game shows in the window's title after the window's name: the help key at the
// menus; in a scored game the player, the playing time and the turns that stand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace riddle {

// At the menus: "F1 help".
void show_menu_title();

// A scored game in play: "NAME — HH:MM:SS — N turns", the player's `name` in code page 437 (its
// trailing blanks left out), the clock at `played_ms` and running on. With `running` false the
// clock stands (a completed game).
void show_play_title(std::string_view name, std::int64_t played_ms, std::size_t turns,
                     bool running);

// The milliseconds of a playing time HH:MM:SS; 0 when the text is not one.
std::int64_t played_ms_of(std::string_view hh_mm_ss);

}  // namespace riddle
