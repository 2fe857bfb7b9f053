// SPDX-License-Identifier: GPL-2.0-or-later
// A solve written out to a text file in the records' folder (the text of solve_text.h): from a
// row of the records screen, or from a saved game on the continuation list (W).
#pragma once

#include <cstddef>
#include <string>

#include "core/state.h"
#include "saves/solve_log.h"

namespace riddle {

// Writes the solve of `log` to the file `name` of the records' folder, and offers it to the
// player where the backend does (the page's download); the line that says how it went, at most
// `width` columns.
std::string write_solve_file(const SolveLog& log, const std::string& name, std::size_t width);

// The same for the saved game at `position` (1-based) of summary `item`, from its solve log,
// to solve-saved-N.txt (N its number on the list). The game state is left as it was.
std::string write_saved_solve(const STOCKITEM& item, int position, std::size_t width);

}  // namespace riddle
