// SPDX-License-Identifier: GPL-2.0-or-later
#include "saves/clean_up.h"

#include <algorithm>
#include <vector>

#include "platform/failure.h"
#include "saves/cube_records.h"
#include "saves/saved_list.h"
#include "saves/summary_record.h"
#include "screen/screen.h"
#include "ui/menu_frame.h"
#include "ui/messages.h"

namespace riddle {

namespace {

constexpr int kHelpColour = 6;

// The cube records of game `i` as a clean-up copies them: the 20 row slots of each record
// (zero bytes where the file ends), then zero bytes.
void copy_cube_records(const Bytes& cube, int i, Bytes& out) {
    constexpr std::size_t kSlots = 400;
    for (std::size_t j = 0; j < kCubeRecordsPerGame; ++j) {
        const std::size_t from =
            (static_cast<std::size_t>(i - 1) * kCubeRecordsPerGame + j) * kCubeLength;
        const std::size_t start = out.size();
        out.resize(start + kCubeLength, 0);
        if (from < cube.size()) {
            const std::size_t kept = std::min(kSlots, cube.size() - from);
            std::copy_n(cube.begin() + static_cast<std::ptrdiff_t>(from), kept,
                        out.begin() + static_cast<std::ptrdiff_t>(start));
        }
    }
}

}  // namespace

FileResult delete_saved_game(int position) {
    if (FileResult err = settle_saved_games()) return err;
    std::uint64_t size = 0;
    if (FileResult err = file_size(kSummaryFile, size, false)) return err;
    const std::uint64_t count = size / kSummaryLength;
    // The games read and rewritten: those the list can show and the one that moves up into it.
    // The games behind them keep their bytes, one game further up.
    const int rewritten = static_cast<int>(std::min<std::uint64_t>(count, kListedGames + 1));
    if (position < 1 || position > rewritten) return FileError{kIllegalFunctionCall, "deleting"};
    Bytes summary;
    Bytes cube;
    if (FileResult err = read_range(kSummaryFile, 0, rewritten * kSummaryLength, summary, false))
        return err;
    if (FileResult err = read_range(kCubeFile, 0, rewritten * kCubeBytes, cube, false)) return err;

    Bytes new_summary;
    Bytes new_cube;
    std::int16_t next = 1;
    for (int i = 1; i <= rewritten; ++i) {
        if (i == position) continue;
        STOCKRECORD = decode_summary(summary.data() + (i - 1) * kSummaryLength);
        STOCKRECORD.RECNO = next++;
        new_summary.resize(new_summary.size() + kSummaryLength);
        encode_summary(STOCKRECORD, new_summary.data() + new_summary.size() - kSummaryLength);
        copy_cube_records(cube, i, new_cube);
    }
    const auto behind = [&](std::uint64_t length) {
        return TailCopy{rewritten * length, (rewritten - 1) * length, count * length};
    };
    return replace_pair(
        Replacement{kSummaryFile, kSummaryCleanUp, new_summary, behind(kSummaryLength)},
        Replacement{kCubeFile, kCubeCleanUp, new_cube, behind(kCubeBytes)});
}

void DEETASEIRI(std::int16_t& MDRI) {
    for (;;) {
        clear_screen();
        std::vector<STOCKITEM> listed;
        if (read_saved_list("DEETASEIRI", listed) == 0) {
            show_notice(12, 30, "There is not data.", 5000);
            break;
        }
        draw_saved_list(listed, ListNumbers::ByPosition, true);
        print_at(19, 25, " It chooses with the up&down cursor key.", kHelpColour);
        print_at(20, 25, " It deletes with the Return key.", kHelpColour);
        print_at(21, 25, " It returns with the ESC.", kHelpColour);
        float chosen = 1;
        if (!choose_saved_game(static_cast<int>(listed.size()), chosen)) MDRI = 1;
        if (MDRI != 0) break;
        report_if_failed(delete_saved_game(round_even(chosen)), "DEETASEIRI");
    }
    MDRI = 1;
}

}  // namespace riddle
