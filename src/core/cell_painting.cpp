// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/cell_painting.h"

#include <string_view>

#include "screen/screen.h"

namespace riddle {

namespace {

struct CornerLabel {
    int row, column, colour;
    std::string_view text;
};

// The flat view's corner labels for each face K: top-left, top-right, bottom-left, bottom-right.
constexpr CornerLabel kCornerLabels[6][4] = {
    {{16, 30, 9, " 1"}, {16, 50, 15, " 4"}, {23, 30, 12, " 5"}, {23, 50, 14, " 8"}},
    {{16, 30, 9, " 1"}, {16, 50, 10, " 2"}, {23, 30, 15, " 4"}, {23, 50, 11, " 3"}},
    {{16, 30, 15, " 4"}, {16, 50, 11, " 3"}, {23, 30, 14, " 8"}, {23, 50, 13, " 7"}},
    {{16, 30, 11, " 3"}, {16, 50, 10, " 2"}, {23, 30, 13, " 7"}, {23, 50, 15, " 6"}},
    {{16, 30, 13, " 7"}, {16, 50, 15, " 6"}, {23, 30, 14, " 8"}, {23, 50, 12, " 5"}},
    {{16, 30, 10, " 2"}, {16, 50, 9, " 1"}, {23, 30, 15, " 6"}, {23, 50, 12, " 5"}},
};

// Fills the n x n cells of the frame P, Q, R (frame[0..5]) in row-major order; cell q takes the
// colour C(face, q), black being the border of every fill.
void paint_face(const FaceTable& C, const float* frame, float n, int face) {
    const int m = round_even(n);
    const float ux = (frame[2] - frame[0]) / n, uy = (frame[3] - frame[1]) / n;
    const float wx = (frame[4] - frame[2]) / n, wy = (frame[5] - frame[3]) / n;
    for (int r = 1; r <= m; ++r) {
        for (int c = 1; c <= m; ++c) {
            const float x = frame[0] + (c - 0.5f) * ux + (r - 0.5f) * wx;
            const float y = frame[1] + (c - 0.5f) * uy + (r - 0.5f) * wy;
            paint_area(x, y, round_even(C(face, (r - 1) * m + c)), 0);
        }
    }
}

}  // namespace

void HENSYOKU(const CubeStore& A, FaceTable& C, float (&P2)[43], float& K, float& n, float& SE,
              std::int16_t& CARSOLCLR) {
    const int m = round_even(n);
    for (int f = 1; f <= 6; ++f) {
        for (int r = 1; r <= m; ++r) {
            for (int c = 1; c <= m; ++c) {
                const CubeCell at = face_cell(f, r, c, m);
                C(f, (r - 1) * m + c) = A(at.x, at.y, at.z);
            }
        }
        paint_face(C, &P2[6 * (f - 1)], n, f);
    }
    if (SE == 1) {
        const int face = round_even(K);
        paint_face(C, &P2[36], n, face);
        for (const CornerLabel& label : kCornerLabels[face - 1]) {
            set_color(label.colour);
            set_text_pos(label.row, label.column);
            print_text(label.text);
        }
    }
    set_color(7);
    CARSOLCLR = 0;
}

}  // namespace riddle
