// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/notation.h"

#include <cstdio>

#include "screen/screen.h"

namespace riddle {

namespace {

// The two faces at the ends of each axis: `high` at plane n+1, `low` at plane 0, and whether a
// turn "Plus" is clockwise as seen from `high`.
struct Axis {
    char high;
    char low;
    bool plus_clockwise_from_high;
};

// ZPlus turns as U does, XPlus as R, YPlus as F (F lies at y = 0, the low end of y).
Axis axis_of(LayerTurn turn) {
    switch (turn) {
        case LayerTurn::ZPlus:
        case LayerTurn::ZMinus:
            return {'U', 'D', true};
        case LayerTurn::XPlus:
        case LayerTurn::XMinus:
            return {'R', 'L', true};
        default:
            return {'B', 'F', false};
    }
}

bool is_plus(LayerTurn turn) {
    return turn == LayerTurn::ZPlus || turn == LayerTurn::XPlus || turn == LayerTurn::YPlus;
}

// Escapes one part of the link as alg.cubing.net reads it.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (c == ' ') {
            out += '_';
        } else if (c == '\'') {
            out += '-';
        } else if ((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')) {
            out += c;
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", b);
            out += hex;
        }
    }
    return out;
}

}  // namespace

std::vector<LayerMove> scramble_moves(int n, int passes) {
    std::vector<LayerMove> moves;
    const auto m = static_cast<float>(n);
    for (int pass = 1; pass <= passes; ++pass) {
        for (int J = 1; J <= n; ++J) {
            const auto layer = static_cast<float>(J);
            moves.push_back({LayerTurn::ZPlus, layer});
            moves.push_back({LayerTurn::XMinus, m + 1 - layer});
            moves.push_back({LayerTurn::YMinus, layer});
        }
    }
    return moves;
}

std::string sign_move(const LayerMove& move, int n) {
    const Axis axis = axis_of(move.turn);
    const int N = round_even(move.N);
    const int from_high = n + 1 - N;  // layer number counted from the high face
    const int from_low = N;
    // The high face when the layer is nearer to it, or in the middle where it names U, R, F.
    const bool middle_names_high = axis.high != 'B';
    const bool by_high = from_high < from_low || (from_high == from_low && middle_names_high);
    const int layer = by_high ? from_high : from_low;
    const bool clockwise_from_high = is_plus(move.turn) == axis.plus_clockwise_from_high;
    const bool clockwise = by_high ? clockwise_from_high : !clockwise_from_high;
    std::string text = layer > 1 ? std::to_string(layer) : std::string();
    text += by_high ? axis.high : axis.low;
    if (!clockwise) text += '\'';
    return text;
}

std::string sign_moves(const std::vector<LayerMove>& moves, int n) {
    std::string text;
    for (const LayerMove& move : moves) {
        if (!text.empty()) text += ' ';
        text += sign_move(move, n);
    }
    return text;
}

std::string reconstruction_link(std::string_view setup, std::string_view alg, int n,
                                std::string_view title) {
    const std::string size = std::to_string(n);
    return "https://alg.cubing.net/?setup=" + escaped(setup) + "&alg=" + escaped(alg) +
           "&puzzle=" + size + "x" + size + "x" + size +
           "&type=reconstruction&title=" + escaped(title);
}

}  // namespace riddle
