// SPDX-License-Identifier: GPL-2.0-or-later
#include "saves/solve_text.h"

#include <vector>

#include "core/notation.h"
#include "platform/keys/keymap.h"
#include "platform/keys/utf8.h"

namespace riddle {

namespace {

// The name field in UTF-8, its trailing blanks left out.
std::string player(std::string_view name) {
    const auto end = name.find_last_not_of(' ');
    std::u32string points;
    for (const char c : name.substr(0, end == std::string_view::npos ? 0 : end + 1))
        points += cp437_code_point(static_cast<std::uint8_t>(c));
    return utf8_text(points);
}

// The turns that stand after the log's turns, undos and redos, as layer turns.
std::vector<LayerMove> standing_moves(const SolveLog& log) {
    TurnHistory history;
    for (const SolveEvent& event : log.events) {
        if (event.kind == SolveEventKind::Turn)
            history.made(event.step);
        else if (event.kind == SolveEventKind::Undo)
            history.take_back();
        else
            history.take_again();
    }
    std::vector<LayerMove> moves;
    const auto n = static_cast<float>(log.n);
    for (const TurnStep& step : history.standing_steps())
        if (const auto move = key_layer(step.key, step.face, step.column, step.row, n))
            moves.push_back(*move);
    return moves;
}

}  // namespace

std::optional<std::string> solve_text(const SolveLog& log) {
    if (!log.from.empty()) return std::nullopt;
    const std::string scramble = sign_moves(scramble_moves(log.n, log.passes), log.n);
    const std::vector<LayerMove> moves = standing_moves(log);
    const std::string solve = sign_moves(moves, log.n);
    const std::string size = std::to_string(log.n);
    const std::string title = player(log.name) + " " + log.start;
    return "Player: " + player(log.name) + "\nStarted: " + log.start + "\nCube: " + size + "x" +
           size + "x" + size + ", difficulty " + std::to_string(log.difficulty) +
           "\nScramble: " + scramble + "\nSolve: " + solve +
           "\nMoves: " + std::to_string(moves.size()) + "\n" +
           reconstruction_link(scramble, solve, log.n, title) + "\n";
}

}  // namespace riddle
