// SPDX-License-Identifier: GPL-2.0-or-later
#include "saves/continue_game.h"

#include <vector>

#include "saves/cube_records.h"
#include "saves/notice_line.h"
#include "saves/record_file.h"
#include "saves/saved_list.h"
#include "saves/solve_file.h"
#include "screen/screen.h"
#include "ui/clock.h"
#include "ui/messages.h"

namespace riddle {

namespace {

// The cube records of game `position` (zero bytes where the file ends); false after a failure
// that has been reported.
bool read_cube_records(int position, Bytes& bytes, bool create, const std::string& routine) {
    bytes.assign(kCubeBytes, 0);
    if (report_if_failed(settle_saved_games(), routine)) return false;
    if (position < 1) return true;
    const auto offset = static_cast<std::uint64_t>(position - 1) * kCubeBytes;
    return !report_if_failed(read_range(kCubeFile, offset, kCubeBytes, bytes, create), routine);
}

}  // namespace

void YOMIKOMI3(std::int16_t& MDRI) {
    std::uint64_t size = 0;
    if (!report_if_failed(settle_saved_games(), "YOMIKOMI3") &&
        !report_if_failed(file_size(kSummaryFile, size, true), "YOMIKOMI3") &&
        size / kSummaryLength >= kFullCount) {
        set_text_pos(12, 15);
        print_text(" The data is full.  Delete either data. ");
        counted_pause(10000);
        MDRI = 1;
    }
    clear_screen();
}

void YOMIKOMI1(float& L, float& CAT, float& DATUMU, std::int16_t& MDRI) {
    std::vector<STOCKITEM> listed;
    if (read_saved_list("YOMIKOMI1", listed) == 0) {
        show_notice(12, 30, "  There is no data.  ", 5000);
        return;
    }
    DATUMU = 1;
    draw_saved_list(listed, ListNumbers::ByRecord, false);
    // W writes the highlighted game's solve out, said in a notice, and the list comes back.
    const auto write_out = [&listed](int position) {
        show_centred_notice(
            write_saved_solve(listed[static_cast<std::size_t>(position - 1)], position, 79));
        draw_saved_list(listed, ListNumbers::ByRecord, false);
    };
    if (!choose_saved_game(static_cast<int>(listed.size()), L, write_out)) MDRI = 1;
    clear_screen();
    if (MDRI == 0) {
        STOCKRECORD = listed[static_cast<std::size_t>(round_even(L) - 1)];
        CAT = STOCKRECORD.DVNO;
    }
    clear_screen();
}

void YOMIKOMI2(float& L, float& CAT) {
    Bytes bytes;
    read_cube_records(round_even(L), bytes, true, "YOMIKOMI2");
    decode_cube(bytes.data(), round_even(CAT), C);
}

bool saved_game_intact(int position) {
    Bytes bytes;
    if (position < 1 || !read_cube_records(position, bytes, false, "YOMIKOMI2")) return false;
    return game_intact(STOCKRECORD, bytes.data());
}

bool game_intact(const STOCKITEM& record, const std::uint8_t* cube) {
    const int n = record.DVNO;
    if (n < 2 || n > 10 || record.DIFIC < 1 || record.DIFIC > 5) return false;
    FaceTable faces;
    faces.create(n);
    decode_cube(cube, n, faces);
    return colours_valid(faces, n);
}

}  // namespace riddle
