// SPDX-License-Identifier: GPL-2.0-or-later
#include "saves/save_game.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/failure.h"
#include "saves/cube_records.h"
#include "saves/record_file.h"
#include "saves/summary_record.h"
#include "screen/screen.h"

namespace riddle {

bool KAKIDASI1(const float& RCNO, const FaceTable& C, const float& CAT, STOCKITEM& STOCKRECORD) {
    const std::string routine = "KAKIDASI1";
    if (report_if_failed(settle_saved_games(), routine)) return false;
    std::uint64_t summary_size = 0;
    if (report_if_failed(file_size(kSummaryFile, summary_size, true), routine)) return false;
    int k = static_cast<int>(std::min<std::uint64_t>(summary_size / kSummaryLength,
                                                     std::numeric_limits<int>::max() - 1)) +
            1;
    if (RCNO == 0) {
        STOCKRECORD.RECNO = static_cast<std::int16_t>(k);
    } else {
        k = round_even(RCNO);
    }
    if (k < 1) {
        report_failure(kIllegalFunctionCall, routine);
        return false;
    }
    const auto game = static_cast<std::uint64_t>(k - 1);
    // Each file is read and rewritten up to the end of game k; what lies behind it is copied
    // as it is, so a long file costs no more than the bytes it stores.
    const std::uint64_t summary_end = (game + 1) * kSummaryLength;
    const std::uint64_t cube_end = (game + 1) * kCubeBytes;
    std::uint64_t cube_size = 0;
    if (report_if_failed(file_size(kCubeFile, cube_size, true), routine)) return false;
    Bytes summary;
    Bytes cube;
    if (report_if_failed(
            read_range(kSummaryFile, 0, std::min(summary_size, summary_end), summary, true),
            routine))
        return false;
    if (report_if_failed(read_range(kCubeFile, 0, std::min(cube_size, cube_end), cube, true),
                         routine))
        return false;

    Bytes record(kSummaryLength);
    encode_summary(STOCKRECORD, record.data());
    Bytes faces(kCubeBytes);
    encode_cube(C, round_even(CAT), faces.data());

    // Both files change in one commit, the cube file renamed first.
    const Replacement cube_file{kCubeFile, kCubeStage, overlay(cube, game * kCubeBytes, faces),
                                TailCopy{cube_end, cube_end}};
    const Replacement summary_file{kSummaryFile, kSummaryStage,
                                   overlay(summary, game * kSummaryLength, record),
                                   TailCopy{summary_end, summary_end}};
    return !report_if_failed(replace_pair(cube_file, summary_file), routine);
}

}  // namespace riddle
