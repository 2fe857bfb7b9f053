// SPDX-License-Identifier: GPL-2.0-or-later
// The parts of a path, with either system's separators, and its full form.
#pragma once

#include <string>

namespace riddle {

// The directory that holds `file`: "." for a bare name.
std::string directory_of(const std::string& file);

// The name of `file` without its directory.
std::string name_of(const std::string& file);

}  // namespace riddle
