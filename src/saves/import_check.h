// SPDX-License-Identifier: GPL-2.0-or-later
// The check of a pair of save files brought in from elsewhere (the web page's import), by the
// rules the game reads its own files with, before either replaces the saved games.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "saves/record_file.h"

namespace riddle {

// What is wrong with a summary file of `summary_size` bytes and a cube file of `cube_size`
// bytes, judged by their sizes alone; nothing when they may hold saved games.
std::optional<std::string> import_size_problem(std::uint64_t summary_size, std::uint64_t cube_size);

// What is wrong with the pair: the sizes, then every listed game as continuing it checks it;
// nothing when the pair can replace the saved games.
std::optional<std::string> import_problem(const Bytes& summary, const Bytes& cube);

}  // namespace riddle
