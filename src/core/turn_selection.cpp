// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/turn_selection.h"

#include "core/state.h"
#include "screen/screen.h"

namespace riddle {

namespace {

// Which layer a key turns: the turn, whether N comes from the cursor's row or its column,
// and whether it counts from the far side (N = n+1-r or n+1-c).
struct KeyTurn {
    LayerTurn turn;
    bool by_row;
    bool from_far_side;
};

constexpr bool kRow = true;
constexpr bool kColumn = false;
constexpr bool kNear = false;
constexpr bool kFar = true;

// Per face 1..6, the keys '4', '6', '8', '2' in that order.
constexpr KeyTurn kKeyTurns[6][4] = {
    {{LayerTurn::ZPlus, kRow, kNear},
     {LayerTurn::ZMinus, kRow, kNear},
     {LayerTurn::XPlus, kColumn, kNear},
     {LayerTurn::XMinus, kColumn, kNear}},
    {{LayerTurn::XMinus, kRow, kFar},
     {LayerTurn::XPlus, kRow, kFar},
     {LayerTurn::YMinus, kColumn, kNear},
     {LayerTurn::YPlus, kColumn, kNear}},
    {{LayerTurn::ZPlus, kRow, kNear},
     {LayerTurn::ZMinus, kRow, kNear},
     {LayerTurn::YMinus, kColumn, kNear},
     {LayerTurn::YPlus, kColumn, kNear}},
    {{LayerTurn::ZPlus, kRow, kNear},
     {LayerTurn::ZMinus, kRow, kNear},
     {LayerTurn::XMinus, kColumn, kFar},
     {LayerTurn::XPlus, kColumn, kFar}},
    {{LayerTurn::YMinus, kRow, kNear},
     {LayerTurn::YPlus, kRow, kNear},
     {LayerTurn::XMinus, kColumn, kFar},
     {LayerTurn::XPlus, kColumn, kFar}},
    {{LayerTurn::ZPlus, kRow, kNear},
     {LayerTurn::ZMinus, kRow, kNear},
     {LayerTurn::YPlus, kColumn, kFar},
     {LayerTurn::YMinus, kColumn, kFar}},
};

int key_index(char key) {
    switch (key) {
        case '4':
            return 0;
        case '6':
            return 1;
        case '8':
            return 2;
        case '2':
            return 3;
        default:
            return -1;
    }
}

}  // namespace

std::optional<LayerMove> key_layer(char key, float face, float column, float row, float n) {
    const int index = key_index(key);
    const int f = round_even(face);
    if (index < 0 || f < 1 || f > 6) return std::nullopt;
    const KeyTurn& selected = kKeyTurns[f - 1][index];
    const float line = selected.by_row ? row : column;
    return LayerMove{selected.turn, selected.from_far_side ? n + 1 - line : line};
}

void turn_key(char key) {
    if (const auto move = key_layer(key, K, CSX, CSY, CAT)) layer_turn(move->turn, move->N, CAT);
}

}  // namespace riddle
