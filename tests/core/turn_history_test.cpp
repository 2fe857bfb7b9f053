// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/turn_history.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "core/turn_selection.h"
#include "cube_fixture.h"

namespace riddle {
namespace {

class TurnHistoryTest : public CubeTest {};

// Turns made at several faces and cells, the face and cursor moved on after each, are taken
// back one by one to the cube, face and cursor from before each turn, then made again.
TEST_F(TurnHistoryTest, UndoRestoresTheCubeFaceAndCursorOfEachTurnAndRedoRepeatsIt) {
    make_distinct_cube(4);
    struct Made {
        TurnStep step;
        CubeStore before;
        CubeStore after;
    };
    std::vector<Made> made;
    TurnHistory history;
    int cell = 0;
    for (float face = 1; face <= 6; ++face) {
        for (const char key : {'4', '6', '8', '2'}) {
            K = face;
            CSX = static_cast<float>(1 + cell % 4);
            CSY = static_cast<float>(1 + (cell / 4) % 4);
            ++cell;
            const CubeStore before = A;
            history.made(step_here(key));
            turn_key(key);
            made.push_back({{key, K, CSX, CSY}, before, A});
            K = 7 - face;  // the player looks elsewhere before undoing
            CSX = CSY = 1;
        }
    }
    EXPECT_EQ(history.standing(), made.size());
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        const auto step = history.take_back();
        ASSERT_TRUE(step);
        turn_back(*step);
        EXPECT_EQ(A.cells(), it->before.cells()) << "key " << it->step.key;
        EXPECT_EQ(K, it->step.face);
        EXPECT_EQ(CSX, it->step.column);
        EXPECT_EQ(CSY, it->step.row);
    }
    EXPECT_FALSE(history.take_back());
    EXPECT_EQ(history.standing(), 0u);
    for (const Made& m : made) {
        const auto step = history.take_again();
        ASSERT_TRUE(step);
        turn_again(*step);
        EXPECT_EQ(A.cells(), m.after.cells()) << "key " << m.step.key;
    }
    EXPECT_FALSE(history.take_again());
}

// A new turn after an undo ends the redo; clearing forgets everything.
TEST_F(TurnHistoryTest, ANewTurnEndsTheRedoAndClearForgetsAll) {
    TurnHistory history;
    history.made({'4', 1, 1, 1});
    history.made({'8', 2, 2, 1});
    ASSERT_TRUE(history.take_back());
    history.made({'6', 3, 1, 2});
    EXPECT_FALSE(history.take_again());
    EXPECT_EQ(history.standing(), 2u);
    EXPECT_EQ(history.take_back()->key, '6');
    history.clear();
    EXPECT_FALSE(history.take_back());
    EXPECT_FALSE(history.take_again());
}

}  // namespace
}  // namespace riddle
