// SPDX-License-Identifier: GPL-2.0-or-later
// Text a Windows GUI program prints before it opens its window (--help, --version, usage
// errors): to its standard output or error when they lead somewhere (a pipe, a file, a
// console), else to the console of the program that started it, else in a message box.
#pragma once

#include <string>

namespace riddle {

void show_program_text(const std::string& text, bool error);

}  // namespace riddle
