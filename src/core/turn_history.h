// SPDX-License-Identifier: GPL-2.0-or-later
// The layer turns of the game in play, for undo and redo: each turn with the face shown and the
// cursor it was made at, so that taking it back puts the face and the cursor back too.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace riddle {

// One layer turn: its key ('4', '6', '8' or '2') on face `face` at column `column`, row `row`.
struct TurnStep {
    char key = 0;
    float face = 0;
    float column = 0;
    float row = 0;
    bool operator==(const TurnStep&) const = default;
};

class TurnHistory {
  public:
    // A new turn: it becomes the last, and the turns taken back before it can no longer be redone.
    void made(const TurnStep& step);
    // The last turn, which moves to the ones that can be redone; none at the start of the game.
    std::optional<TurnStep> take_back();
    // The turn taken back last, which becomes the last turn again; none after a new turn.
    std::optional<TurnStep> take_again();
    void clear();
    // The turns that stand: made or redone and not taken back.
    std::size_t standing() const { return done_.size(); }
    // Those turns, in the order they were made.
    const std::vector<TurnStep>& standing_steps() const { return done_; }

  private:
    std::vector<TurnStep> done_;
    std::vector<TurnStep> undone_;
};

// The step of the turn that `key` makes now on face K at the cursor (CSX, CSY).
TurnStep step_here(char key);

// Shows face step.face with the cursor at its cell and turns the layer back, by the inverse key.
void turn_back(const TurnStep& step);

// Shows face step.face with the cursor at its cell and turns the layer again.
void turn_again(const TurnStep& step);

}  // namespace riddle
