// SPDX-License-Identifier: GPL-2.0-or-later
// A game's solve written out from its log: the scramble and the turns that stand in SiGN
// notation (core/notation.h), their count, and the alg.cubing.net reconstruction link.
#pragma once

#include <optional>
#include <string>

#include "saves/solve_log.h"

namespace riddle {

// The text, one item a line; none for a log that does not start from the scramble (a game taken
// up from a cube as it stood has no known scramble).
std::optional<std::string> solve_text(const SolveLog& log);

}  // namespace riddle
