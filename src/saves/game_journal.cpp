// SPDX-License-Identifier: GPL-2.0-or-later
#include "saves/game_journal.h"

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
#include "store/files/checksum.h"

namespace riddle {

namespace {

// The one writer, on the game thread, at the journal's place once the start has found it.
JournalWriter& writer() {
    static JournalWriter instance(kJournalFile);
    return instance;
}

// A journal and the name it is set aside under.
struct JournalNames {
    std::string journal;
    std::string aside;
};
JournalNames names{kJournalFile, kJournalAside};

// Set after a failure has been reported, until the game ends: only the write before a save is
// tried again.
bool journal_failed = false;
// The game in play is not written to the journal: the journal holds an earlier game that could be
// neither saved nor set aside.
bool journal_refused = false;
// The entry the journal of the game in play was begun over.
JournalBase game_base;

// The number of saved games, by the summary file's size; -1 after a reported failure.
int saved_count(const char* routine) {
    std::uint64_t size = 0;
    if (report_if_failed(file_size(kSummaryFile, size, false), routine)) return -1;
    return static_cast<int>(std::min<std::uint64_t>(size / kSummaryLength, 1 << 20));
}

// The summary and cube records of the saved game at `position`; false after a reported failure.
bool read_entry(int position, const char* routine, Bytes& summary, Bytes& cube) {
    const auto game = static_cast<std::uint64_t>(position - 1);
    return !report_if_failed(
               read_range(kSummaryFile, game * kSummaryLength, kSummaryLength, summary, false),
               routine) &&
           !report_if_failed(read_range(kCubeFile, game * kCubeBytes, kCubeBytes, cube, false),
                             routine);
}

// A saved entry as a journal's base.
JournalBase base_of(const Bytes& summary, const Bytes& cube) {
    JournalBase base;
    base.known = true;
    base.entry = true;
    std::copy(summary.begin(), summary.end(), base.summary.begin());
    base.cube_crc = crc32_add(0, cube.data(), cube.size());
    return base;
}

// The entry at `position` as a journal's base: none beyond the saved games. False after a
// reported failure.
bool base_at(int position, int count, const char* routine, JournalBase& base) {
    base = JournalBase{};
    base.known = true;
    if (position > count) return true;
    Bytes summary;
    Bytes cube;
    if (!read_entry(position, routine, summary, cube)) return false;
    base = base_of(summary, cube);
    return true;
}

// Whether the saved game at `position` is the game of `item`: the same name and start date
// (what a journal of the first form can be matched by).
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

// What the start does with an intact record.
enum class Placing { Save, Saved, Unfit, Failed };

// Whether a saved game of the first `count` is the game of the new game's `summary` (the same
// name, start date, size and difficulty) saved at its time or later: its save may have landed
// before the journal was set aside or left behind. `failed` after a reported failure.
bool saved_since(const std::uint8_t* summary, int count, bool& failed) {
    Bytes saved;
    failed = report_if_failed(
        read_range(kSummaryFile, 0, static_cast<std::size_t>(count) * kSummaryLength, saved, false),
        "start-up");
    if (failed) return false;
    const STOCKITEM game = decode_summary(summary);
    for (int i = 0; i < count; ++i) {
        const STOCKITEM item = decode_summary(saved.data() + i * kSummaryLength);
        if (std::memcmp(item.NAME, game.NAME, sizeof game.NAME) == 0 &&
            std::memcmp(item.START, game.START, sizeof game.START) == 0 && item.DVNO == game.DVNO &&
            item.DIFIC == game.DIFIC && std::memcmp(item.TIME, game.TIME, sizeof game.TIME) >= 0)
            return true;
    }
    return false;
}

// Where the journal's game goes: `rcno` 0 to append it, else its position. Saved: the entry at
// its position already holds exactly `summary` (the journal's, a solved cube marked) and the
// journal's cube; its own landed save is written over only to mark a solved cube. A continued
// game that knows its base goes only over that entry as it was when the journal began; a new
// game is appended unless a save of it may have landed; a journal of the first form goes over
// the game of its name and start date.
Placing place_of(const JournalEntry& game, const std::uint8_t* summary, float& rcno) {
    const int count = saved_count("start-up");
    if (count < 0) return Placing::Failed;
    const int k = game.position;
    rcno = static_cast<float>(k);
    if (!game.base.known) {
        if (k < 1 || k > count + 1) return Placing::Unfit;
        if (k == count + 1) {
            rcno = 0;
            return game.continued ? Placing::Unfit : Placing::Save;
        }
        // A continued game over its own position; a new game whose save had landed, over itself.
        bool failed = false;
        const bool same = same_game_at(k, decode_summary(summary), failed);
        if (failed) return Placing::Failed;
        return same ? Placing::Save : Placing::Unfit;
    }
    if (k >= 1 && k <= count) {
        Bytes saved_summary;
        Bytes saved_cube;
        if (!read_entry(k, "start-up", saved_summary, saved_cube)) return Placing::Failed;
        if (std::equal(saved_cube.begin(), saved_cube.end(), game.cube.begin())) {
            if (std::equal(saved_summary.begin(), saved_summary.end(), summary))
                return Placing::Saved;
            if (std::equal(saved_summary.begin(), saved_summary.end(), game.summary.begin()))
                return Placing::Save;
        }
        if (game.base.entry)
            return base_of(saved_summary, saved_cube) == game.base ? Placing::Save : Placing::Unfit;
    }
    if (game.base.entry) return Placing::Unfit;
    rcno = 0;
    bool failed = false;
    const bool saved = saved_since(summary, count, failed);
    if (failed) return Placing::Failed;
    return saved ? Placing::Unfit : Placing::Save;
}

bool solved(const FaceTable& faces, int n) {
    for (int f = 1; f <= 6; ++f) {
        for (int q = 2; q <= n * n; ++q) {
            if (faces(f, q) != faces(f, 1)) return false;
        }
    }
    return true;
}

// Moves the journal aside and says so in one line.
JournalOutcome set_aside(const JournalNames& place, const char* routine) {
    std::string moved_to;
    if (report_if_failed(set_journal_aside(place.journal, place.aside, moved_to), routine))
        return JournalOutcome::None;
    show_centred_notice(
        line_with_names("The game in play was not brought back; see ", moved_to, "."));
    return JournalOutcome::SetAside;
}

// Saves the game of the journal as KAKIDASI1 would have saved it, then removes the journal; sets
// it aside where it cannot be applied. None: no journal, or a reported failure that left it in
// place.
JournalOutcome bring_back(const JournalNames& names_of, const char* routine) {
    JournalState state = JournalState::None;
    JournalEntry game;
    if (report_if_failed(read_journal(names_of.journal, state, game), routine))
        return JournalOutcome::None;
    JournalWriter file(names_of.journal);
    if (state == JournalState::None || state == JournalState::Stray) {
        // An empty file, cut short before its first write landed, or a link under the name:
        // nothing was kept in it.
        report_if_failed(file.remove(), routine);
        return JournalOutcome::None;
    }
    if (state == JournalState::Damaged) return set_aside(names_of, routine);
    STOCKITEM item = decode_summary(game.summary.data());
    if (!game_intact(item, game.cube.data())) return set_aside(names_of, routine);
    const int n = item.DVNO;
    FaceTable faces;
    faces.create(n);
    decode_cube(game.cube.data(), n, faces);
    // A cube solved before its completion was saved is saved as the completion saves it.
    if (solved(faces, n)) set_field(item.RMKS, "Comp");
    std::array<std::uint8_t, kSummaryLength> summary{};
    encode_summary(item, summary.data());
    float rcno = 0;
    switch (place_of(game, summary.data(), rcno)) {
        case Placing::Failed:
            return JournalOutcome::None;
        case Placing::Unfit:
            return set_aside(names_of, routine);
        case Placing::Saved:
            break;
        case Placing::Save:
            // The journal stays until its game is safely saved.
            if (!KAKIDASI1(rcno, faces, static_cast<float>(n), item)) return JournalOutcome::None;
            break;
    }
    if (report_if_failed(file.remove(), routine)) return JournalOutcome::None;
    return JournalOutcome::BroughtBack;
}

// Whether the journal holds anything in `held`; false after a reported failure.
bool look_at_record(const char* routine, bool& held) {
    JournalState state = JournalState::None;
    JournalEntry game;
    if (report_if_failed(read_journal(names.journal, state, game), routine)) return false;
    held = state == JournalState::Intact || state == JournalState::Damaged;
    return true;
}

}  // namespace

void write_journal(const float& RCNO, const FaceTable& C, const float& CAT,
                   const STOCKITEM& STOCKRECORD, JournalWrite write) {
    if (journal_refused || (journal_failed && write == JournalWrite::AsItGoes)) return;
    JournalEntry game;
    const int n = round_even(CAT);
    game.continued = RCNO != 0;
    STOCKITEM item = STOCKRECORD;
    game.position = round_even(RCNO);
    const bool new_base = !writer().touched();
    if (!game.continued || new_base) {
        const int count = saved_count("recording the game");
        if (count < 0 || (new_base && !base_at(game.continued ? game.position : count + 1, count,
                                               "recording the game", game_base))) {
            journal_failed = true;
            return;
        }
        if (!game.continued) {
            // A new game: the position and number its first save will give it.
            game.position = count + 1;
            item.RECNO = static_cast<std::int16_t>(game.position);
        }
    }
    game.base = game_base;
    encode_summary(item, game.summary.data());
    encode_cube(C, n, game.cube.data());
    journal_failed = report_if_failed(writer().write(game), "recording the game");
}

void forget_journal() {
    journal_failed = false;
    if (writer().touched()) report_if_failed(writer().remove(), "recording the game");
}

void keep_earlier_game(bool try_save) {
    const char* routine = "recording the game";
    journal_failed = false;
    journal_refused = false;
    // Whatever lies there now is an earlier game's only copy, no longer the game in play's.
    if (!report_if_failed(journal_place(names.journal, names.aside), routine)) {
        writer().place_at(names.journal);
        bool held = false;
        if (look_at_record(routine, held) &&
            (!held || (try_save && bring_back(names, routine) != JournalOutcome::None)))
            return;
        if (look_at_record(routine, held) &&
            (!held || set_aside(names, routine) != JournalOutcome::None))
            return;
    }
    journal_refused = true;
    show_centred_notice(line_with_names("This game is not recorded as it goes; ", names.journal,
                                        " holds an earlier one."));
}

JournalOutcome bring_back_game() {
    if (report_if_failed(journal_place(names.journal, names.aside), "start-up"))
        return JournalOutcome::None;
    writer().place_at(names.journal);
    const JournalOutcome outcome = bring_back(names, "start-up");
    // A journal that an older version kept in the working directory, whatever the pair.
    if (names.journal == kJournalFile) return outcome;
    const JournalOutcome older = bring_back({kJournalFile, kJournalAside}, "start-up");
    return outcome == JournalOutcome::None ? older : outcome;
}

}  // namespace riddle
