// SPDX-License-Identifier: GPL-2.0-or-later
#include "saves/solve_log.h"

#include <charconv>

#include "core/scramble.h"
#include "core/turns.h"

namespace riddle {

namespace {

constexpr std::string_view kFirstLine = "twisting-riddle solve log 1";

std::string hex_of(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

std::optional<std::string> bytes_of(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        const auto [end, ec] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        if (ec != std::errc{} || end != hex.data() + i + 2) return std::nullopt;
        out += static_cast<char>(value);
    }
    return out;
}

// The blank-separated words of a line.
std::vector<std::string_view> words_of(std::string_view line) {
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const auto start = line.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        line.remove_prefix(start);
        const auto end = line.find(' ');
        words.push_back(line.substr(0, end));
        line = end == std::string_view::npos ? std::string_view{} : line.substr(end);
    }
    return words;
}

template <typename Number>
bool number_of(std::string_view word, Number& value) {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc{} && end == word.data() + word.size();
}

bool turn_key_char(std::string_view word, char& key) {
    if (word.size() != 1 || (word[0] != '4' && word[0] != '6' && word[0] != '8' && word[0] != '2'))
        return false;
    key = word[0];
    return true;
}

// One event line; false when it is not one.
bool read_event(const std::vector<std::string_view>& words, int n, SolveEvent& event) {
    if (words.empty() || words[0].size() != 1) return false;
    const char kind = words[0][0];
    if (kind != 't' && kind != 'u' && kind != 'r') return false;
    event.kind = static_cast<SolveEventKind>(kind);
    if (!number_of(words[1 % words.size()], event.ms) || event.ms < 0) return false;
    if (event.kind != SolveEventKind::Turn) return words.size() == 2;
    int face = 0, column = 0, row = 0;
    if (words.size() != 6 || !turn_key_char(words[2], event.step.key) ||
        !number_of(words[3], face) || !number_of(words[4], column) || !number_of(words[5], row) ||
        face < 1 || face > 6 || column < 1 || column > n || row < 1 || row > n)
        return false;
    event.step.face = static_cast<float>(face);
    event.step.column = static_cast<float>(column);
    event.step.row = static_cast<float>(row);
    return true;
}

bool faces_equal(const FaceTable& target, int n) {
    for (int f = 1; f <= 6; ++f)
        for (int r = 1; r <= n; ++r)
            for (int c = 1; c <= n; ++c) {
                const CubeCell at = face_cell(f, r, c, n);
                if (A(at.x, at.y, at.z) != target(f, (r - 1) * n + c)) return false;
            }
    return true;
}

// Replays the first `count` events of `log` from its start into `history`; with a `goal`, `fits`
// is the number of events after which A last equalled it.
void replay_events(const SolveLog& log, std::size_t count, TurnHistory& history,
                   const FaceTable* goal, std::optional<std::size_t>& fits) {
    set_up_log_start(log);
    history.clear();
    if (goal && faces_equal(*goal, log.n)) fits = 0;
    for (std::size_t i = 0; i < count; ++i) {
        apply_solve_event(log.events[i], history);
        if (goal && faces_equal(*goal, log.n)) fits = i + 1;
    }
}

}  // namespace

void set_up_log_start(const SolveLog& log) {
    CAT = static_cast<float>(log.n);
    set_up_solved_cube(A, C, CAT);
    if (log.from.empty()) {
        float passes = static_cast<float>(log.passes);
        RANDOMKAITEN(CAT, passes);
        return;
    }
    for (int f = 1; f <= 6; ++f)
        for (int q = 1; q <= log.n * log.n; ++q)
            C(f, q) = static_cast<float>(log.from[(f - 1) * log.n * log.n + q - 1] - '0');
    SETTEI(A, C, CAT);
}

void apply_solve_event(const SolveEvent& event, TurnHistory& history) {
    if (event.kind == SolveEventKind::Turn) {
        history.made(event.step);
        turn_again(event.step);
    } else if (event.kind == SolveEventKind::Undo) {
        if (const auto step = history.take_back()) turn_back(*step);
    } else if (const auto step = history.take_again()) {
        turn_again(*step);
    }
}

std::string encode_solve_log(const SolveLog& log) {
    std::string text(kFirstLine);
    text += "\nsize " + std::to_string(log.n) + "\ndifficulty " + std::to_string(log.difficulty) +
            "\nname " + hex_of(log.name) + "\nstart " + hex_of(log.start) + "\n";
    text += log.from.empty() ? "scramble " + std::to_string(log.passes) : "from " + log.from;
    text += "\n";
    for (const SolveEvent& event : log.events) {
        text += static_cast<char>(event.kind);
        text += " " + std::to_string(event.ms);
        if (event.kind == SolveEventKind::Turn) {
            text += ' ';
            text += event.step.key;
            for (const float v : {event.step.face, event.step.column, event.step.row})
                text += " " + std::to_string(round_even(v));
        }
        text += "\n";
    }
    return text;
}

std::optional<SolveLog> decode_solve_log(std::string_view text) {
    // Whole lines only: a last line without its end is a write cut short, left out.
    std::vector<std::string_view> lines;
    for (auto end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    if (lines.size() < 6 || lines[0] != kFirstLine) return std::nullopt;
    SolveLog log;
    const auto field = [&](std::size_t i, std::string_view key) -> std::optional<std::string_view> {
        const auto words = words_of(lines[i]);
        if (words.size() != 2 || words[0] != key) return std::nullopt;
        return words[1];
    };
    const auto size = field(1, "size"), difficulty = field(2, "difficulty");
    const auto name = field(3, "name"), start = field(4, "start");
    if (!size || !difficulty || !name || !start || !number_of(*size, log.n) ||
        !number_of(*difficulty, log.difficulty) || log.n < 2 || log.n > 10 || log.difficulty < 1 ||
        log.difficulty > 5)
        return std::nullopt;
    const auto name_bytes = bytes_of(*name), start_bytes = bytes_of(*start);
    if (!name_bytes || !start_bytes || name_bytes->size() != 30 || start_bytes->size() != 10)
        return std::nullopt;
    log.name = *name_bytes;
    log.start = *start_bytes;
    if (const auto passes = field(5, "scramble")) {
        if (!number_of(*passes, log.passes) || log.passes < 0 || log.passes > 1000)
            return std::nullopt;
    } else if (const auto from = field(5, "from")) {
        log.from = std::string(*from);
        if (log.from.size() != std::size_t{6} * static_cast<std::size_t>(log.n) *
                                   static_cast<std::size_t>(log.n) ||
            log.from.find_first_not_of("123456") != std::string::npos)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    for (std::size_t i = 6; i < lines.size(); ++i) {
        SolveEvent event;
        if (!read_event(words_of(lines[i]), log.n, event)) return std::nullopt;
        log.events.push_back(event);
    }
    return log;
}

std::optional<std::size_t> replay_solve_log(const SolveLog& log, const FaceTable& target,
                                            TurnHistory& history) {
    const FaceTable goal = target;
    const float face = K, column = CSX, row = CSY;
    std::optional<std::size_t> fits;
    replay_events(log, log.events.size(), history, &goal, fits);
    // The history as it stood where the log last fitted the cube.
    if (fits && *fits < log.events.size()) replay_events(log, *fits, history, nullptr, fits);
    C = goal;
    SETTEI(A, C, CAT);
    K = face;
    CSX = column;
    CSY = row;
    return fits;
}

}  // namespace riddle
