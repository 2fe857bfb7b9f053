// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/scramble.h"

#include "core/state.h"
#include "core/turns.h"
#include "screen/screen.h"

namespace riddle {

namespace {

constexpr std::uint32_t kRandomStart = 327680;
constexpr std::uint32_t kRandomMask = (1u << 24) - 1;

std::uint32_t random_state = kRandomStart;

}  // namespace

float random_fraction() {
    random_state = static_cast<std::uint32_t>(
        (std::uint64_t{random_state} * 16598013u + 12820163u) & kRandomMask);
    return static_cast<float>(random_state / 16777216.0);
}

void reset_random() {
    random_state = kRandomStart;
}

float scramble_pass_count(float NANI, float draw) {
    const float hundredfold = draw * 100.0f;
    const int R = round_even(hundredfold);
    const int M = round_even(NANI * 10.0f);
    return 5 * NANI + static_cast<float>(R % M);
}

void RANDOMKAITEN(float& n, float& P) {
    const int passes = round_even(P);
    const int m = round_even(n);
    for (int pass = 1; pass <= passes; ++pass) {
        for (int J = 1; J <= m; ++J) {
            const float layer = static_cast<float>(J);
            layer_turn(LayerTurn::ZPlus, layer, n);
            layer_turn(LayerTurn::XMinus, n + 1 - layer, n);
            layer_turn(LayerTurn::YMinus, layer, n);
        }
    }
}

void KANSEICHK(std::int16_t& KANSEI, float& n) {
    const int cells = round_even(n) * round_even(n);
    KANSEI = 1;
    for (int f = 1; f <= 6; ++f) {
        for (int q = 1; q <= cells - 1; ++q) {
            if (C(f, q) != C(f, q + 1)) {
                KANSEI = 0;
                return;
            }
        }
    }
}

}  // namespace riddle
