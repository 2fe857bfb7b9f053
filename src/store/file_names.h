// SPDX-License-Identifier: GPL-2.0-or-later
// The directory part of a path, with either system's separators.
#pragma once

#include <string>

namespace riddle {

// The directory that holds `file`: "." for a bare name.
std::string directory_of(const std::string& file);

}  // namespace riddle
