// SPDX-License-Identifier: GPL-2.0-or-later
// A one-line notice that names files, fitted to the screen's width.
#pragma once

#include <cstddef>
#include <string>

namespace riddle {

// `before` + `names` + `after`, the names cut at their start to fit `width` columns, by default
// the screen's width (the end of a long path names it best).
std::string line_with_names(const std::string& before, std::string names, const std::string& after,
                            std::size_t width = 79);

// Shows `line` on row 12, centred, for the usual 5 s.
void show_centred_notice(const std::string& line);

}  // namespace riddle
