// SPDX-License-Identifier: GPL-2.0-or-later
#include "saves/solve_file.h"

#include <optional>

#include "core/game_kept.h"
#include "platform/platform.h"
#include "saves/continue_game.h"
#include "saves/cube_records.h"
#include "saves/notice_line.h"
#include "saves/record_file.h"
#include "saves/records_file.h"
#include "saves/solve_log_file.h"
#include "saves/solve_text.h"

namespace riddle {

std::string write_solve_file(const SolveLog& log, const std::string& name, std::size_t width) {
    const std::optional<std::string> text = solve_text(log);
    if (!text) return "This game was taken up from a cube as it stood: its scramble is unknown.";
    if (const FileResult err = write_in_records_folder(name, *text))
        return line_with_names("Cannot write ", records_path(name), ": " + cause_text(err->cause),
                               width);
    platform().offer_file(name, *text);
    return line_with_names("Written to ", records_path(name), "", width);
}

std::string write_saved_solve(const STOCKITEM& item, int position, std::size_t width) {
    const GameKept kept;
    Bytes cube;
    if (read_range(kCubeFile, static_cast<std::uint64_t>(position - 1) * kCubeBytes, kCubeBytes,
                   cube, false) ||
        !game_intact(item, cube.data()))
        return "The data is damaged.  Its solve cannot be written out.";
    FaceTable saved;
    saved.create(item.DVNO);
    decode_cube(cube.data(), item.DVNO, saved);
    const std::optional<SolveLog> log = saved_game_log(item, saved);
    if (!log) return "This game has no solve log of its own: its solve cannot be written out.";
    return write_solve_file(*log, "solve-saved-" + std::to_string(item.RECNO - 1) + ".txt", width);
}

}  // namespace riddle
