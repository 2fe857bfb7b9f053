// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/turns.h"

#include <utility>

#include "core/state.h"
#include "screen/screen.h"

namespace riddle {

namespace {

// The subscript a routine holds fixed; the other two, in subscript order, are the pair (a, b).
enum class Fixed { Z, X, Y };
enum class Direction { Plus, Minus };

struct Cell {
    int a;
    int b;
};

float& at(Fixed fixed, int plane, Cell p) {
    if (fixed == Fixed::Z) return A(p.a, p.b, plane);
    if (fixed == Fixed::X) return A(plane, p.a, p.b);
    return A(p.a, plane, p.b);
}

// One 4-cycle from p0 by three exchanges: afterwards every cell of the cycle holds what its
// image under the direction's map held before. M+(a, b) = (n+1-b, a), M-(a, b) = (b, n+1-a).
void cycle(Fixed fixed, int plane, int n, Direction d, Cell p0) {
    auto image = [&](Cell p) {
        return d == Direction::Plus ? Cell{n + 1 - p.b, p.a} : Cell{p.b, n + 1 - p.a};
    };
    const Cell p1 = image(p0);
    const Cell p2 = image(p1);
    const Cell p3 = image(p2);
    std::swap(at(fixed, plane, p0), at(fixed, plane, p1));
    std::swap(at(fixed, plane, p1), at(fixed, plane, p2));
    std::swap(at(fixed, plane, p2), at(fixed, plane, p3));
}

// The rim: one cycle from each (0, I), I = 1..n.
void turn_rim(Fixed fixed, float N, float n, Direction d) {
    const int plane = round_even(N);
    const int m = round_even(n);
    for (int i = 1; i <= m; ++i) cycle(fixed, plane, m, d, {0, i});
}

// The face part, ring by ring: cycles from (L, I), I = L..n-L; an odd n's centre stays.
void turn_face_part(Fixed fixed, float N, float n, Direction d) {
    const int plane = round_even(N);
    const int m = round_even(n);
    for (int ring = 1; ring <= m / 2; ++ring)
        for (int i = ring; i <= m - ring; ++i) cycle(fixed, plane, m, d, {ring, i});
}

using PlaneRoutine = void (*)(float&, float&);

struct LayerRoutines {
    PlaneRoutine rim;
    PlaneRoutine face_part;
};

// Indexed by LayerTurn.
constexpr LayerRoutines kLayerRoutines[] = {
    {KAITEN11, KAITEN6}, {KAITEN12, KAITEN5}, {KAITEN14, KAITEN2},
    {KAITEN13, KAITEN1}, {KAITEN15, KAITEN4}, {KAITEN16, KAITEN3},
};

}  // namespace

void KAITEN11(float& N, float& n) {
    turn_rim(Fixed::Z, N, n, Direction::Plus);
}
void KAITEN12(float& N, float& n) {
    turn_rim(Fixed::Z, N, n, Direction::Minus);
}
void KAITEN14(float& N, float& n) {
    turn_rim(Fixed::X, N, n, Direction::Plus);
}
void KAITEN13(float& N, float& n) {
    turn_rim(Fixed::X, N, n, Direction::Minus);
}
void KAITEN15(float& N, float& n) {
    turn_rim(Fixed::Y, N, n, Direction::Plus);
}
void KAITEN16(float& N, float& n) {
    turn_rim(Fixed::Y, N, n, Direction::Minus);
}

void KAITEN6(float& N, float& n) {
    turn_face_part(Fixed::Z, N, n, Direction::Plus);
}
void KAITEN5(float& N, float& n) {
    turn_face_part(Fixed::Z, N, n, Direction::Minus);
}
void KAITEN2(float& N, float& n) {
    turn_face_part(Fixed::X, N, n, Direction::Plus);
}
void KAITEN1(float& N, float& n) {
    turn_face_part(Fixed::X, N, n, Direction::Minus);
}
void KAITEN4(float& N, float& n) {
    turn_face_part(Fixed::Y, N, n, Direction::Plus);
}
void KAITEN3(float& N, float& n) {
    turn_face_part(Fixed::Y, N, n, Direction::Minus);
}

void layer_turn(LayerTurn t, float N, float n) {
    const LayerRoutines& routines = kLayerRoutines[static_cast<int>(t)];
    routines.rim(N, n);
    float outer;
    if (N == 1)
        outer = 0;
    else if (N == n)
        outer = n + 1;
    else
        return;
    routines.face_part(outer, n);
}

}  // namespace riddle
