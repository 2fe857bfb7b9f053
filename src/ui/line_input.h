// SPDX-License-Identifier: GPL-2.0-or-later
// The line input: typed characters are echoed at the text cursor behind a steady block cursor.
#pragma once

#include <string>

namespace riddle {

// Line input with echo at the text cursor; stores the typed line in `text`.
void read_line(std::string& text);

}  // namespace riddle
