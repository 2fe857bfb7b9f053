// SPDX-License-Identifier: GPL-2.0-or-later
#include "saves/solve_log_file.h"

#include <optional>

#include "saves/cube_records.h"
#include "saves/record_file.h"
#include "saves/summary_record.h"
#include "store/files/file_access.h"
#include "store/files/file_handle.h"
#include "store/pair_names.h"

namespace riddle {

namespace {

constexpr int kMostLogs = 40;

// (cppcheck does not follow the members' use through std::optional.)
struct InPlay {
    // cppcheck-suppress unusedStructMember
    SolveLog log;
    // cppcheck-suppress unusedStructMember
    std::string file;  // "" until a free name is found
    // cppcheck-suppress unusedStructMember
    std::size_t kept = 0;  // bytes of the log's text the file holds, flushed; 0: none of it
};
std::optional<InPlay> in_play;

std::string log_file(int k) {
    return "TAVIQ.LOG." + std::to_string(k);
}

// The text of a log file; none when it cannot be read.
std::optional<std::string> read_text(const std::string& file) {
    std::uint64_t size = 0;
    Bytes bytes;
    if (file_size(file, size, false) || size == 0 || size > (1u << 24) ||
        read_range(file, 0, static_cast<std::size_t>(size), bytes, false))
        return std::nullopt;
    return std::string(bytes.begin(), bytes.end());
}

std::optional<SolveLog> read_log(const std::string& file) {
    const std::optional<std::string> text = read_text(file);
    return text ? decode_solve_log(*text) : std::nullopt;
}

// Writes what the file does not hold yet of `text`, flushed: the whole text afresh when it
// holds none of it, otherwise only what follows. The log only grows, so the file is never
// renamed and a cut leaves its earlier lines whole.
FileResult keep_text(const std::string& name, const std::string& text, std::size_t kept) {
    const bool fresh = kept == 0;
    File file;
    FileResult err =
        file.open(name, fresh ? system_files::OpenMode::Write : system_files::OpenMode::Update);
    if (!err)
        err = file.write_at(kept, reinterpret_cast<const std::uint8_t*>(text.data()) + kept,
                            text.size() - kept);
    if (!err) err = file.sync_data();
    if (!err) err = file.close();
    if (!err && fresh) err = sync_directory(name);
    return err;
}

bool present(const std::string& file) {
    FileSum sum;
    return !file_sum(file, sum) && sum.present;
}

std::string free_log_file() {
    for (int k = 1; k <= kMostLogs; ++k)
        if (!present(log_file(k))) return log_file(k);
    return "";
}

bool same_game(const SolveLog& log, const STOCKITEM& item) {
    return log.n == item.DVNO && log.difficulty == item.DIFIC &&
           log.name == field_text(item.NAME) && log.start == field_text(item.START);
}

SolveLog fresh_log(const STOCKITEM& item, int n) {
    SolveLog log;
    log.n = n;
    log.difficulty = item.DIFIC;
    log.name = field_text(item.NAME);
    log.start = field_text(item.START);
    return log;
}

// The colours of C as a log's start.
std::string digits_of_faces(int n) {
    std::string digits;
    for (int f = 1; f <= 6; ++f)
        for (int q = 1; q <= n * n; ++q) digits += static_cast<char>('0' + round_even(C(f, q)));
    return digits;
}

// The log of the game of summary `item` that replays to `saved` (n x n, faces 1..6), as it stood
// there, with its turns in `history`; `refused` tells whether a log of the game did not fit.
std::optional<InPlay> find_log(const STOCKITEM& item, const FaceTable& saved, TurnHistory& history,
                               bool& refused) {
    for (int k = 1; k <= kMostLogs; ++k) {
        const std::string file = log_file(k);
        if (!present(file)) continue;
        const std::optional<std::string> text = read_text(file);
        const std::optional<SolveLog> log = text ? decode_solve_log(*text) : std::nullopt;
        if (!log || !same_game(*log, item)) continue;
        TurnHistory replayed;
        if (const auto fits = replay_solve_log(*log, saved, replayed)) {
            InPlay found{*log, file, 0};
            found.log.events.resize(*fits);
            // Where the file holds more than the game (a cut between the two writes), it is
            // written afresh.
            if (encode_solve_log(found.log) == *text) found.kept = text->size();
            history = replayed;
            return found;
        }
        refused = true;
    }
    return std::nullopt;
}

}  // namespace

std::optional<SolveLog> saved_game_log(const STOCKITEM& item, const FaceTable& saved) {
    TurnHistory history;
    bool refused = false;
    if (auto found = find_log(item, saved, history, refused)) return std::move(found->log);
    return std::nullopt;
}

void begin_solve_log(const STOCKITEM& item, int n, int passes) {
    in_play = InPlay{fresh_log(item, n), "", 0};
    in_play->log.passes = passes;
}

SolveLogFound attach_solve_log(const STOCKITEM& item, int n, TurnHistory& history) {
    bool refused = false;
    if (auto found = find_log(item, C, history, refused)) {
        in_play = std::move(*found);
        return SolveLogFound::Attached;
    }
    // A log refused may yet be another game's of the same player, day and size: it stays, and
    // the fresh log takes a name of its own.
    history.clear();
    in_play = InPlay{fresh_log(item, n), "", 0};
    in_play->log.from = digits_of_faces(n);
    return refused ? SolveLogFound::Refused : SolveLogFound::Missing;
}

void drop_solve_log() {
    in_play.reset();
}

void log_solve_event(const SolveEvent& event) {
    if (!in_play) return;
    in_play->log.events.push_back(event);
}

void write_solve_log() {
    if (!in_play) return;
    const std::string text = encode_solve_log(in_play->log);
    if (in_play->kept == text.size()) return;
    if (in_play->file.empty()) in_play->file = free_log_file();
    if (in_play->file.empty()) return;  // every name taken: the game plays on unlogged
    // A log that cannot be written is not a game lost: the game plays on, and the next write
    // writes the file afresh.
    in_play->kept = keep_text(in_play->file, text, in_play->kept) ? 0 : text.size();
}

const SolveLog* solve_log_in_play() {
    return in_play ? &in_play->log : nullptr;
}

void remove_orphan_solve_logs() {
    std::uint64_t size = 0;
    if (file_size(kSummaryFile, size, false)) return;
    const auto games = static_cast<std::size_t>(size / kSummaryLength);
    std::vector<STOCKITEM> items;
    Bytes summaries;
    if (read_range(kSummaryFile, 0, games * kSummaryLength, summaries, false)) return;
    for (std::size_t g = 0; g < games; ++g)
        items.push_back(decode_summary(summaries.data() + g * kSummaryLength));
    const float kept_face = K, kept_column = CSX, kept_row = CSY, kept_n = CAT;
    for (int k = 1; k <= kMostLogs; ++k) {
        const std::string file = log_file(k);
        if (!present(file)) continue;
        const std::optional<SolveLog> log = read_log(file);
        bool kept = false;
        for (std::size_t g = 0; log && !kept && g < games; ++g) {
            if (!same_game(*log, items[g])) continue;
            Bytes cube;
            // A cube that cannot be read keeps the log: only a log known to be orphaned goes.
            if (read_range(kCubeFile, g * kCubeBytes, kCubeBytes, cube, false)) {
                kept = true;
                break;
            }
            FaceTable saved;
            saved.create(log->n);
            decode_cube(cube.data(), log->n, saved);
            TurnHistory history;
            kept = replay_solve_log(*log, saved, history).has_value();
        }
        if (!kept) remove_if_present(file);
    }
    A.destroy();
    C.destroy();
    K = kept_face;
    CSX = kept_column;
    CSY = kept_row;
    CAT = kept_n;
}

}  // namespace riddle
