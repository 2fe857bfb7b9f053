// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/turns.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "cube_fixture.h"

namespace riddle {
namespace {

enum class Fixed { Z, X, Y };
enum class Part { Rim, FacePart };

// Element (a, b) of plane N: z = N pairs (x, y), x = N pairs (y, z), y = N pairs (x, z).
float& plane_cell(CubeStore& store, Fixed fixed, int N, int a, int b) {
    if (fixed == Fixed::Z) return store(a, b, N);
    if (fixed == Fixed::X) return store(N, a, b);
    return store(a, N, b);
}

struct PlaneRoutineCase {
    const char* name;
    void (*routine)(float&, float&);
    Fixed fixed;
    Part part;
    bool plus;
};

const PlaneRoutineCase kPlaneRoutines[] = {
    {"KAITEN11", KAITEN11, Fixed::Z, Part::Rim, true},
    {"KAITEN12", KAITEN12, Fixed::Z, Part::Rim, false},
    {"KAITEN14", KAITEN14, Fixed::X, Part::Rim, true},
    {"KAITEN13", KAITEN13, Fixed::X, Part::Rim, false},
    {"KAITEN15", KAITEN15, Fixed::Y, Part::Rim, true},
    {"KAITEN16", KAITEN16, Fixed::Y, Part::Rim, false},
    {"KAITEN6", KAITEN6, Fixed::Z, Part::FacePart, true},
    {"KAITEN5", KAITEN5, Fixed::Z, Part::FacePart, false},
    {"KAITEN2", KAITEN2, Fixed::X, Part::FacePart, true},
    {"KAITEN1", KAITEN1, Fixed::X, Part::FacePart, false},
    {"KAITEN4", KAITEN4, Fixed::Y, Part::FacePart, true},
    {"KAITEN3", KAITEN3, Fixed::Y, Part::FacePart, false},
};

bool in_part(Part part, int n, int a, int b) {
    const bool a_inner = a >= 1 && a <= n;
    const bool b_inner = b >= 1 && b <= n;
    if (part == Part::FacePart) return a_inner && b_inner;
    const bool a_edge = a == 0 || a == n + 1;
    const bool b_edge = b == 0 || b == n + 1;
    return (a_edge && b_inner) || (b_edge && a_inner);
}

// Every element of A holds its own distinct value, so that a touch anywhere shows.
void number_every_element(int n) {
    CAT = static_cast<float>(n);
    A.create(n);
    float value = 1;
    for (int x = 0; x <= n + 1; ++x)
        for (int y = 0; y <= n + 1; ++y)
            for (int z = 0; z <= n + 1; ++z) A(x, y, z) = value++;
}

class PlaneRoutines : public CubeTest {};

// Each cell of the routine's part takes the value its image had: M+(a, b) = (n+1-b, a),
// M-(a, b) = (b, n+1-a). Nothing else in A changes, and N and n are left as they were.
TEST_F(PlaneRoutines, EachCellOfThePartTakesItsImageAndNothingElseChanges) {
    for (const PlaneRoutineCase& routine : kPlaneRoutines) {
        for (int n = 2; n <= 6; ++n) {
            for (int N = 0; N <= n + 1; ++N) {
                const bool boundary = N == 0 || N == n + 1;
                if (boundary != (routine.part == Part::FacePart)) continue;
                SCOPED_TRACE(testing::Message() << routine.name << " n=" << n << " N=" << N);
                number_every_element(n);
                CubeStore before = A;
                float plane = static_cast<float>(N);
                routine.routine(plane, CAT);
                EXPECT_EQ(plane, N);
                EXPECT_EQ(CAT, n);
                for (int N2 = 0; N2 <= n + 1; ++N2) {
                    for (int a = 0; a <= n + 1; ++a) {
                        for (int b = 0; b <= n + 1; ++b) {
                            int ia = a, ib = b;
                            if (N2 == N && in_part(routine.part, n, a, b)) {
                                ia = routine.plus ? n + 1 - b : b;
                                ib = routine.plus ? a : n + 1 - a;
                            }
                            ASSERT_EQ(plane_cell(A, routine.fixed, N2, a, b),
                                      plane_cell(before, routine.fixed, N2, ia, ib))
                                << "at plane " << N2 << " (" << a << ", " << b << ")";
                        }
                    }
                }
            }
        }
    }
}

struct LayerTurnCase {
    LayerTurn turn;
    LayerTurn inverse;
    Fixed fixed;
};

const LayerTurnCase kLayerTurns[] = {
    {LayerTurn::ZPlus, LayerTurn::ZMinus, Fixed::Z},
    {LayerTurn::ZMinus, LayerTurn::ZPlus, Fixed::Z},
    {LayerTurn::XPlus, LayerTurn::XMinus, Fixed::X},
    {LayerTurn::XMinus, LayerTurn::XPlus, Fixed::X},
    {LayerTurn::YPlus, LayerTurn::YMinus, Fixed::Y},
    {LayerTurn::YMinus, LayerTurn::YPlus, Fixed::Y},
};

class LayerTurns : public CubeTest {
  protected:
    // Runs `check(turn, n, N)` on a fresh numbered cube for every layer turn, n = 2..5 and
    // layer N = 1..n.
    template <typename Check>
    static void for_every_layer(Check check) {
        for (const LayerTurnCase& t : kLayerTurns) {
            for (int n = 2; n <= 5; ++n) {
                for (int N = 1; N <= n; ++N) {
                    SCOPED_TRACE(testing::Message() << "turn " << static_cast<int>(t.turn)
                                                    << " n=" << n << " N=" << N);
                    make_distinct_cube(n);
                    check(t, n, N);
                }
            }
        }
    }
};

// A layer turn moves the 4n side stickers of its plane, and at layer 1 or n also the face part
// of plane 0 or n+1 (all n*n cells but an odd n's centre); a middle layer moves no face part.
TEST_F(LayerTurns, MoveTheRimAndOnlyAnOuterLayersFacePart) {
    for_every_layer([](const LayerTurnCase& t, int n, int N) {
        CubeStore before = A;
        layer_turn(t.turn, static_cast<float>(N), CAT);
        const int outer = N == 1 ? 0 : N == n ? n + 1 : -1;
        int rim_moved = 0;
        int face_moved = 0;
        for (int plane = 0; plane <= n + 1; ++plane) {
            for (int a = 0; a <= n + 1; ++a) {
                for (int b = 0; b <= n + 1; ++b) {
                    if (plane_cell(A, t.fixed, plane, a, b) ==
                        plane_cell(before, t.fixed, plane, a, b))
                        continue;
                    if (plane == N && in_part(Part::Rim, n, a, b))
                        ++rim_moved;
                    else if (plane == outer && in_part(Part::FacePart, n, a, b))
                        ++face_moved;
                    else
                        ADD_FAILURE() << "plane " << plane << " (" << a << ", " << b << ")";
                }
            }
        }
        EXPECT_EQ(rim_moved, 4 * n);
        EXPECT_EQ(face_moved, outer < 0 ? 0 : n * n - n % 2);
        if (outer >= 0 && n % 2 == 1) {
            const int centre = (n + 1) / 2;
            EXPECT_EQ(plane_cell(A, t.fixed, outer, centre, centre),
                      plane_cell(before, t.fixed, outer, centre, centre));
        }
    });
}

// A turn followed by its inverse, and four equal turns, restore A; one to three do not.
TEST_F(LayerTurns, InverseAndFourEqualTurnsRestoreTheCube) {
    for_every_layer([](const LayerTurnCase& t, int, int N) {
        const CubeStore start = A;
        const float layer = static_cast<float>(N);
        layer_turn(t.turn, layer, CAT);
        layer_turn(t.inverse, layer, CAT);
        EXPECT_EQ(A.cells(), start.cells());
        for (int turns = 1; turns <= 4; ++turns) {
            layer_turn(t.turn, layer, CAT);
            EXPECT_EQ(A.cells() == start.cells(), turns == 4) << turns << " turns";
        }
    });
}

// The cube's layout: SETTEI puts C(f, q) at row r, column c of face f with q = (r-1)*n + c and
// leaves every element that is not a sticker 0.
TEST_F(LayerTurns, CubeFixtureFollowsTheFaceLayout) {
    for (int n = 2; n <= 10; ++n) {
        make_distinct_cube(n);
        int stickers = 0;
        for (float value : A.cells()) stickers += value != 0 ? 1 : 0;
        EXPECT_EQ(stickers, 6 * n * n);
        for (int f = 1; f <= 6; ++f)
            for (int r = 1; r <= n; ++r)
                for (int c = 1; c <= n; ++c)
                    ASSERT_EQ(face_cell(A, f, r, c), 100 * f + (r - 1) * n + c)
                        << "n=" << n << " face " << f << " (" << r << ", " << c << ")";
    }
    make_distinct_cube(3);
    EXPECT_EQ(A(3, 1, 4), 201);
    EXPECT_EQ(A(3, 1, 0), 501);
    EXPECT_EQ(A(0, 3, 1), 601);
}

}  // namespace
}  // namespace riddle
