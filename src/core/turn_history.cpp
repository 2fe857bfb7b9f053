// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/turn_history.h"

#include "core/state.h"
#include "core/turn_selection.h"

namespace riddle {

namespace {

// The key that turns the same layer the other way.
char inverse_key(char key) {
    switch (key) {
        case '4':
            return '6';
        case '6':
            return '4';
        case '8':
            return '2';
        case '2':
            return '8';
        default:
            return 0;
    }
}

// Moves the last step of `from` onto `to`; none when `from` is empty.
std::optional<TurnStep> move_last(std::vector<TurnStep>& from, std::vector<TurnStep>& to) {
    if (from.empty()) return std::nullopt;
    to.push_back(from.back());
    from.pop_back();
    return to.back();
}

void show_step(const TurnStep& step) {
    K = step.face;
    CSX = step.column;
    CSY = step.row;
}

}  // namespace

void TurnHistory::made(const TurnStep& step) {
    done_.push_back(step);
    undone_.clear();
}

std::optional<TurnStep> TurnHistory::take_back() {
    return move_last(done_, undone_);
}

std::optional<TurnStep> TurnHistory::take_again() {
    return move_last(undone_, done_);
}

void TurnHistory::clear() {
    done_.clear();
    undone_.clear();
}

TurnStep step_here(char key) {
    return {key, K, CSX, CSY};
}

void turn_back(const TurnStep& step) {
    show_step(step);
    turn_key(inverse_key(step.key));
}

void turn_again(const TurnStep& step) {
    show_step(step);
    turn_key(step.key);
}

}  // namespace riddle
