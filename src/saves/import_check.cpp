// SPDX-License-Identifier: GPL-2.0-or-later
#include "saves/import_check.h"

#include "saves/continue_game.h"
#include "saves/cube_records.h"
#include "saves/summary_record.h"

namespace riddle {

std::optional<std::string> import_size_problem(std::uint64_t summary_size,
                                               std::uint64_t cube_size) {
    const std::uint64_t games = summary_size / kSummaryLength;
    const std::uint64_t cubes = cube_size / kCubeBytes;
    if (summary_size > kFullCount * kSummaryLength || cube_size > kFullCount * kCubeBytes)
        return "The files hold more than the " + std::to_string(kFullCount) +
               " games the game keeps.";
    if (summary_size % kSummaryLength != 0)
        return kSummaryFile + " is not a whole number of " + std::to_string(kSummaryLength) +
               "-byte game records.";
    if (cube_size % kCubeBytes != 0)
        return kCubeFile + " is not a whole number of " + std::to_string(kCubeBytes) +
               "-byte cubes.";
    if (cubes < games)
        return kSummaryFile + " lists " + std::to_string(games) + " games but " + kCubeFile +
               " holds the cubes of " + std::to_string(cubes) + ".";
    return std::nullopt;
}

std::optional<std::string> import_problem(const Bytes& summary, const Bytes& cube) {
    if (auto problem = import_size_problem(summary.size(), cube.size())) return problem;
    for (std::size_t game = 0; game < summary.size() / kSummaryLength; ++game) {
        const STOCKITEM record = decode_summary(summary.data() + game * kSummaryLength);
        if (!game_intact(record, cube.data() + game * kCubeBytes))
            return "Game " + std::to_string(game) + " of the files is damaged.";
    }
    return std::nullopt;
}

}  // namespace riddle
