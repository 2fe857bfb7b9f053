// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/turn_selection.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "cube_fixture.h"

namespace riddle {
namespace {

// Where the new colour of cell (r, c) of the face shown comes from, on the source face.
enum class From {
    RC,        // (r, c)
    FarRFarC,  // (n+1-r, n+1-c)
    FarCR,     // (n+1-c, r)
    CFarR,     // (c, n+1-r)
};

struct Source {
    int face;
    From from;
};

constexpr char kKeys[4] = {'4', '6', '8', '2'};

// Per face 1..6, the keys '4', '6', '8', '2': which face the turned row or column shows after.
constexpr Source kEffect[6][4] = {
    {{3, From::RC}, {6, From::RC}, {5, From::FarRFarC}, {2, From::FarCR}},
    {{4, From::FarCR}, {1, From::CFarR}, {3, From::RC}, {6, From::FarRFarC}},
    {{4, From::RC}, {1, From::RC}, {5, From::CFarR}, {2, From::RC}},
    {{6, From::RC}, {3, From::RC}, {5, From::RC}, {2, From::CFarR}},
    {{6, From::CFarR}, {3, From::FarCR}, {1, From::FarRFarC}, {4, From::RC}},
    {{1, From::RC}, {4, From::RC}, {5, From::FarCR}, {2, From::FarRFarC}},
};

float source_cell(CubeStore& before, Source s, int n, int r, int c) {
    switch (s.from) {
        case From::RC:
            return face_cell(before, s.face, r, c);
        case From::FarRFarC:
            return face_cell(before, s.face, n + 1 - r, n + 1 - c);
        case From::FarCR:
            return face_cell(before, s.face, n + 1 - c, r);
        case From::CFarR:
            return face_cell(before, s.face, c, n + 1 - r);
    }
    return 0;
}

void place_cursor(int face, int row, int column) {
    K = static_cast<float>(face);
    CSY = static_cast<float>(row);
    CSX = static_cast<float>(column);
}

class TurnKeys : public CubeTest {};

// After a turn key, the cursor's row ("4", "6") or column ("8", "2") of the face shown holds
// what the source face showed at the mapped cell; the rest of the face shown is unchanged.
TEST_F(TurnKeys, TheTurnedLineShowsTheSourceFace) {
    for (int n = 2; n <= 5; ++n) {
        for (int face = 1; face <= 6; ++face) {
            for (int k = 0; k < 4; ++k) {
                for (int row = 1; row <= n; ++row) {
                    for (int column = 1; column <= n; ++column) {
                        SCOPED_TRACE(testing::Message()
                                     << "n=" << n << " face " << face << " key " << kKeys[k]
                                     << " cursor (" << row << ", " << column << ")");
                        make_distinct_cube(n);
                        place_cursor(face, row, column);
                        CubeStore before = A;
                        turn_key(kKeys[k]);
                        const bool by_row = k < 2;
                        for (int r = 1; r <= n; ++r) {
                            for (int c = 1; c <= n; ++c) {
                                const bool turned = by_row ? r == row : c == column;
                                const float expected =
                                    turned ? source_cell(before, kEffect[face - 1][k], n, r, c)
                                           : face_cell(before, face, r, c);
                                ASSERT_EQ(face_cell(A, face, r, c), expected)
                                    << "cell (" << r << ", " << c << ")";
                            }
                        }
                    }
                }
            }
        }
    }
}

// "4" and "6" on the same face and cursor undo each other, as do "8" and "2"; four equal keys
// restore the cube.
TEST_F(TurnKeys, OppositeKeysAndFourEqualKeysRestoreTheCube) {
    for (int n = 2; n <= 4; ++n) {
        for (int face = 1; face <= 6; ++face) {
            for (int line = 1; line <= n; ++line) {
                SCOPED_TRACE(testing::Message()
                             << "n=" << n << " face " << face << " line " << line);
                make_distinct_cube(n);
                place_cursor(face, line, n + 1 - line);
                const CubeStore start = A;
                for (const char* keys : {"46", "64", "82", "28", "4444", "6666", "8888", "2222"}) {
                    for (const char* key = keys; *key != '\0'; ++key) turn_key(*key);
                    EXPECT_EQ(A.cells(), start.cells()) << keys;
                }
            }
        }
    }
}

TEST_F(TurnKeys, OtherKeysChangeNothing) {
    make_distinct_cube(3);
    place_cursor(2, 1, 3);
    const CubeStore start = A;
    for (char key : {'5', '9', '7', '0', 'a', '\x1b', '\0'}) turn_key(key);
    EXPECT_EQ(A.cells(), start.cells());
}

// n = 3, solved cube, face 1, row 1, "4": the top row of the belt moves one face along and the
// face at that end of the z axis only turns in place.
TEST_F(TurnKeys, RowOneLeftOnASolvedThreeCube) {
    make_solved_cube(3);
    place_cursor(1, 1, 2);
    turn_key('4');
    const int row_one_after[7] = {0, 3, 2, 4, 6, 5, 1};
    for (int face : {1, 3, 4, 6})
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(face_cell(A, face, 1, c), row_one_after[face]) << "face " << face;
            EXPECT_EQ(face_cell(A, face, 2, c), face);
            EXPECT_EQ(face_cell(A, face, 3, c), face);
        }
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(face_cell(A, 5, r, c), 5);
            EXPECT_EQ(face_cell(A, 2, r, c), 2);
        }
}

// n = 2, face 2, column 2, "8": layer y = 2 = n turns in direction -, so face 4 (plane y = 3)
// turns too: its cell (r, c) takes what (c, n+1-r) held.
TEST_F(TurnKeys, ColumnTwoUpOnFaceTwoTurnsFaceFourToo) {
    make_distinct_cube(2);
    place_cursor(2, 1, 2);
    CubeStore before = A;
    turn_key('8');
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c) {
            EXPECT_EQ(face_cell(A, 4, r, c), face_cell(before, 4, c, 3 - r));
            EXPECT_EQ(face_cell(A, 1, r, c), face_cell(before, 1, r, c));
        }
}

}  // namespace
}  // namespace riddle
