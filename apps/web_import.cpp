// SPDX-License-Identifier: GPL-2.0-or-later
// The page's import asks here whether a pair of save files may replace the saved games, so
// that the page judges the files by the same rules as the game on the desktop.
#include <emscripten.h>

#include <cstdint>
#include <string>

#include "saves/import_check.h"

namespace {

std::string note;

}  // namespace

extern "C" {

// What is wrong with the pair, or an empty text. With `summary` or `cube` null, the sizes alone
// are judged (before the page reads a byte of a file that may be huge).
EMSCRIPTEN_KEEPALIVE const char* web_import_problem(const std::uint8_t* summary,
                                                    double summary_size, const std::uint8_t* cube,
                                                    double cube_size) {
    const auto summary_bytes = static_cast<std::uint64_t>(summary_size);
    const auto cube_bytes = static_cast<std::uint64_t>(cube_size);
    std::optional<std::string> problem;
    if (summary == nullptr || cube == nullptr) {
        problem = riddle::import_size_problem(summary_bytes, cube_bytes);
    } else {
        problem = riddle::import_problem(riddle::Bytes(summary, summary + summary_bytes),
                                         riddle::Bytes(cube, cube + cube_bytes));
    }
    note = problem.value_or("");
    return note.c_str();
}
}
