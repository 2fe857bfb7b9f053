// SPDX-License-Identifier: GPL-2.0-or-later
#include "saves/play_record.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/failure.h"
#include "saves/continue_game.h"
#include "saves/cube_records.h"
#include "saves/notice_line.h"
#include "saves/record_file.h"
#include "saves/save_game.h"
#include "saves/summary_record.h"

namespace riddle {

namespace {

// The one writer, on the game thread.
RecordWriter& writer() {
    static RecordWriter instance(kPlayRecordFile);
    return instance;
}

// Set after a failure has been reported, until the game ends.
bool recording_failed = false;

// The number of saved games, by the summary file's size; -1 after a reported failure.
int saved_count(const char* routine) {
    std::uint64_t size = 0;
    if (report_if_failed(file_size(kSummaryFile, size, false), routine)) return -1;
    return static_cast<int>(std::min<std::uint64_t>(size / kSummaryLength, 1 << 20));
}

// Whether the saved game at `position` is the game of `item`: the same name and start date.
bool same_game_at(int position, const STOCKITEM& item, bool& failed) {
    Bytes bytes;
    failed =
        report_if_failed(read_range(kSummaryFile, (position - 1) * std::uint64_t{kSummaryLength},
                                    kSummaryLength, bytes, false),
                         "start-up");
    if (failed) return false;
    const STOCKITEM saved = decode_summary(bytes.data());
    return std::memcmp(saved.NAME, item.NAME, sizeof item.NAME) == 0 &&
           std::memcmp(saved.START, item.START, sizeof item.START) == 0;
}

// Where the record's game goes: `rcno` 0 to append it, else its position. False when it no
// longer fits the saved games; `failed` after a reported failure.
bool place_of(const GameRecord& record, const STOCKITEM& item, float& rcno, bool& failed) {
    failed = false;
    const int count = saved_count("start-up");
    if (count < 0) {
        failed = true;
        return false;
    }
    const int k = record.position;
    if (k < 1 || k > count + 1) return false;
    if (k == count + 1) {
        rcno = 0;
        return !record.continued;
    }
    // A continued game over its own position; a new game whose save had landed, over itself.
    rcno = static_cast<float>(k);
    return same_game_at(k, item, failed);
}

bool solved(const FaceTable& faces, int n) {
    for (int f = 1; f <= 6; ++f) {
        for (int q = 2; q <= n * n; ++q) {
            if (faces(f, q) != faces(f, 1)) return false;
        }
    }
    return true;
}

// Moves the record aside and says so in one line.
RecordOutcome set_aside() {
    std::string moved_to;
    if (report_if_failed(set_play_record_aside(kPlayRecordFile, kPlayRecordAside, moved_to),
                         "start-up"))
        return RecordOutcome::None;
    const std::string line = "The game in play was not brought back; see " + moved_to + ".";
    show_centred_notice(line);
    return RecordOutcome::SetAside;
}

}  // namespace

void record_game(const float& RCNO, const FaceTable& C, const float& CAT,
                 const STOCKITEM& STOCKRECORD) {
    if (recording_failed) return;
    GameRecord record;
    const int n = round_even(CAT);
    record.continued = RCNO != 0;
    if (record.continued) {
        record.position = round_even(RCNO);
    } else {
        // A new game: the position its first save will give it.
        const int count = saved_count("recording the game");
        if (count < 0) {
            recording_failed = true;
            return;
        }
        record.position = count + 1;
    }
    STOCKITEM item = STOCKRECORD;
    item.RECNO = static_cast<std::int16_t>(record.position);
    encode_summary(item, record.summary.data());
    encode_cube(C, n, record.cube.data());
    recording_failed = report_if_failed(writer().write(record), "recording the game");
}

void forget_game_record() {
    recording_failed = false;
    if (writer().written()) report_if_failed(writer().remove(), "recording the game");
}

RecordOutcome bring_back_game() {
    RecordState state = RecordState::None;
    GameRecord record;
    if (report_if_failed(read_play_record(kPlayRecordFile, state, record), "start-up"))
        return RecordOutcome::None;
    if (state == RecordState::None) {
        // An empty file, cut short before its first write landed: nothing was kept in it.
        report_if_failed(writer().remove(), "start-up");
        return RecordOutcome::None;
    }
    if (state == RecordState::Damaged) return set_aside();
    STOCKITEM item = decode_summary(record.summary.data());
    if (!game_intact(item, record.cube.data())) return set_aside();
    float rcno = 0;
    bool failed = false;
    const bool fits = place_of(record, item, rcno, failed);
    if (failed) return RecordOutcome::None;
    if (!fits) return set_aside();
    const int n = item.DVNO;
    FaceTable faces;
    faces.create(n);
    decode_cube(record.cube.data(), n, faces);
    // A cube solved before its completion was saved is saved as the completion saves it.
    if (solved(faces, n)) set_field(item.RMKS, "Comp");
    const float divisions = static_cast<float>(n);
    // The record stays until its game is safely saved.
    if (!KAKIDASI1(rcno, faces, divisions, item)) return RecordOutcome::None;
    if (report_if_failed(writer().remove(), "start-up")) return RecordOutcome::None;
    return RecordOutcome::BroughtBack;
}

}  // namespace riddle
