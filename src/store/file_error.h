// SPDX-License-Identifier: GPL-2.0-or-later
// What the store's operations give back: the bytes of a file, and a failure as the failure
// report numbers it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace riddle {

using Bytes = std::vector<std::uint8_t>;

// A failed file operation: the failure report's error number, what was being done, and the
// system's errno value behind it (0 where there is none).
struct FileError {
    int number = 0;
    std::string where;
    int cause = 0;
};
using FileResult = std::optional<FileError>;

// The reason of an errno value as the game words it.
std::string cause_text(int cause);

}  // namespace riddle
