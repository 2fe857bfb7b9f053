// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/scramble.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "core/turn_selection.h"
#include "cube_fixture.h"

namespace riddle {
namespace {

TEST(RandomFraction, StartsTheSameFixedSequenceAfterEveryReset) {
    const float first[5] = {0.7055475f, 0.5334240f, 0.5795186f, 0.2895625f, 0.3019480f};
    for (int run = 0; run < 2; ++run) {
        reset_random();
        for (float expected : first) EXPECT_NEAR(random_fraction(), expected, 5e-8f);
    }
    reset_random();
    for (int i = 0; i < 100000; ++i) {
        const float value = random_fraction();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
    }
    reset_random();
}

// The first three draws of a run and the pass counts they give for difficulties 1..5.
TEST(ScramblePassCount, FromTheFirstDrawsOfARun) {
    const float expected[3][5] = {
        {6, 21, 26, 51, 46},
        {8, 23, 38, 33, 28},
        {13, 28, 43, 38, 33},
    };
    reset_random();
    for (const auto& counts : expected) {
        const float draw = random_fraction();
        for (int d = 1; d <= 5; ++d)
            EXPECT_EQ(scramble_pass_count(static_cast<float>(d), draw), counts[d - 1])
                << "draw " << draw << " difficulty " << d;
    }
    reset_random();
}

// R = draw * 100 rounds halves to the even neighbour; R = 100 wraps by whole-number remainder.
TEST(ScramblePassCount, RoundsTheHundredfoldDrawHalfToEven) {
    struct Case {
        float difficulty;
        float draw;
        float passes;
    };
    const Case cases[] = {
        {1, 0.125f, 7},       // R = 12.5 -> 12
        {1, 0.375f, 13},      // R = 37.5 -> 38
        {3, 0.0f, 15},        // R = 0
        {3, 0.999f, 25},      // R = 100, 100 mod 30 = 10
        {5, 0.49f, 74},       // R = 49, the most passes
        {2, 0.4449999f, 14},  // R = 44
    };
    for (const Case& c : cases)
        EXPECT_EQ(scramble_pass_count(c.difficulty, c.draw), c.passes)
            << "difficulty " << c.difficulty << " draw " << c.draw;
}

class Scramble : public CubeTest {};

int scramble_order(int n) {
    return n == 2 ? 3 : n <= 4 ? 12 : 36;
}

// A pass is a fixed permutation of the stickers whose order is 3 (n = 2), 12 (n = 3, 4) or
// 36 (n = 5..10): only then is a solved cube solved again, and a numbered cube back in place.
TEST_F(Scramble, PassesReturnTheCubeOnlyAfterTheirOrder) {
    for (int n = 2; n <= 10; ++n) {
        SCOPED_TRACE(testing::Message() << "n=" << n);
        const int order = scramble_order(n);
        make_solved_cube(n);
        float one = 1;
        for (int passes = 1; passes <= 2 * order; ++passes) {
            RANDOMKAITEN(CAT, one);
            EXPECT_EQ(faces_uniform(), passes % order == 0) << passes << " passes";
        }
        EXPECT_EQ(one, 1);
        EXPECT_EQ(CAT, n);

        make_distinct_cube(n);
        const CubeStore start = A;
        float passes = static_cast<float>(order);
        RANDOMKAITEN(CAT, passes);
        EXPECT_EQ(A.cells(), start.cells());
        EXPECT_EQ(passes, order);
    }
}

TEST_F(Scramble, NoPassesLeaveTheCubeAlone) {
    make_distinct_cube(4);
    const CubeStore start = A;
    float none = 0;
    RANDOMKAITEN(CAT, none);
    EXPECT_EQ(A.cells(), start.cells());
}

class CompletionCheck : public CubeTest {};

TEST_F(CompletionCheck, UniformFacesAreCompleteWhateverTheirColours) {
    for (int n = 2; n <= 10; ++n) {
        make_solved_cube(n);
        std::int16_t complete = 0;
        KANSEICHK(complete, CAT);
        EXPECT_EQ(complete, 1) << "n=" << n;

        const float colours[7] = {0, 4, 6, 1, 5, 5, 2};
        for (int f = 1; f <= 6; ++f)
            for (int q = 1; q <= n * n; ++q) C(f, q) = colours[f];
        // Cells outside 1..n*n are not part of any face.
        C(1, 0) = 3;
        C(6, n * n + 1) = 3;
        C(0, 1) = 3;
        C(7, 1) = 3;
        complete = 0;
        KANSEICHK(complete, CAT);
        EXPECT_EQ(complete, 1) << "n=" << n;
        EXPECT_EQ(CAT, n);
    }
}

TEST_F(CompletionCheck, OneOddCellAnywhereIsIncomplete) {
    const int n = 3;
    for (int f = 1; f <= 6; ++f) {
        for (int q = 1; q <= n * n; ++q) {
            make_solved_cube(n);
            C(f, q) = static_cast<float>(f % 6 + 1);
            std::int16_t complete = 1;
            KANSEICHK(complete, CAT);
            EXPECT_EQ(complete, 0) << "face " << f << " cell " << q;
        }
    }
}

// The check reads the face table: after any single turn key, with C refreshed from A, the
// solved cube is no longer complete.
TEST_F(CompletionCheck, AnySingleTurnKeyBreaksASolvedCube) {
    for (int n = 2; n <= 5; ++n) {
        for (int face = 1; face <= 6; ++face) {
            for (char key : {'4', '6', '8', '2'}) {
                for (int line = 1; line <= n; ++line) {
                    make_solved_cube(n);
                    K = static_cast<float>(face);
                    CSY = static_cast<float>(line);
                    CSX = static_cast<float>(line);
                    turn_key(key);
                    std::int16_t complete = 1;
                    KANSEICHK(complete, CAT);
                    EXPECT_EQ(complete, 1) << "C is stale until it is refreshed";
                    refresh_faces_from_cube();
                    KANSEICHK(complete, CAT);
                    EXPECT_EQ(complete, 0)
                        << "n=" << n << " face " << face << " key " << key << " line " << line;
                }
            }
        }
    }
}

}  // namespace
}  // namespace riddle
