// SPDX-License-Identifier: GPL-2.0-or-later
// Layer turns: quarter turns of one plane of the cube store A, in place. Each plane routine
// fixes one subscript at N and turns either the rim of that plane (the side stickers of a
// layer) or its face part (the face next to an outermost layer); n is the number of divisions.
#pragma once

namespace riddle {

// Rim routines, N in 1..n.
void KAITEN11(float& N, float& n);  // z = N, direction +
void KAITEN12(float& N, float& n);  // z = N, direction -
void KAITEN14(float& N, float& n);  // x = N, direction +
void KAITEN13(float& N, float& n);  // x = N, direction -
void KAITEN15(float& N, float& n);  // y = N, direction +
void KAITEN16(float& N, float& n);  // y = N, direction -

// Face-part routines, N = 0 or n+1.
void KAITEN6(float& N, float& n);  // z = N, direction +
void KAITEN5(float& N, float& n);  // z = N, direction -
void KAITEN2(float& N, float& n);  // x = N, direction +
void KAITEN1(float& N, float& n);  // x = N, direction -
void KAITEN4(float& N, float& n);  // y = N, direction +
void KAITEN3(float& N, float& n);  // y = N, direction -

enum class LayerTurn { ZPlus, ZMinus, XPlus, XMinus, YPlus, YMinus };

// Turns layer N (1..n): the rim routine of the turn on plane N, then the face part of plane 0
// when N = 1, or of plane n+1 when N = n.
void layer_turn(LayerTurn t, float N, float n);

}  // namespace riddle
