#include "saves/save_game.h"

#include "platform/failure.h"
#include "saves/cube_records.h"
#include "saves/record_file.h"
#include "saves/summary_record.h"
#include "screen/screen.h"

namespace riddle {

void KAKIDASI1(const float& RCNO, const FaceTable& C, const float& CAT, STOCKITEM& STOCKRECORD) {
    const std::string routine = "KAKIDASI1";
    Bytes summary;
    if (report_if_failed(read_whole(kSummaryFile, summary, true), routine)) return;
    int k = static_cast<int>(summary.size() / kSummaryLength) + 1;
    if (RCNO == 0) {
        STOCKRECORD.RECNO = static_cast<std::int16_t>(k);
    } else {
        k = round_even(RCNO);
    }
    if (k < 1) {
        report_failure(kIllegalFunctionCall, routine);
        return;
    }
    Bytes cube;
    if (report_if_failed(read_whole(kCubeFile, cube, true), routine)) return;

    Bytes record(kSummaryLength);
    encode_summary(STOCKRECORD, record.data());
    Bytes faces(kCubeBytes);
    encode_cube(C, round_even(CAT), faces.data());

    const auto game = static_cast<std::uint64_t>(k - 1);
    // The cube records go first, so that the summary never names cube records that are not
    // on disk yet.
    const Replacement cube_file{kCubeFile, kCubeStage, cube,
                                overlay(cube, game * kCubeBytes, faces)};
    const Replacement summary_file{kSummaryFile, kSummaryStage, summary,
                                   overlay(summary, game * kSummaryLength, record)};
    report_if_failed(replace_pair(cube_file, summary_file), routine);
}

}  // namespace riddle
