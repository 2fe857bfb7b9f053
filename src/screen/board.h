// The play screen's board: the grey fields and black n x n grids of the three views
// (SYOKILAIN), the cell colours with the flat view's corner labels (HENSYOKU), and the title
// words, corner numbers and key guide around them (DECORATE).
#pragma once

#include <cstdint>

namespace riddle {

// Paints the upper band and (SE = 1) the flat view grey, draws the twelve corner-label boxes and
// the black grid of every face from the line groups of P1.
void SYOKILAIN(float (&P1)[85], float& n, float& SE);

// Copies the six faces of A into C, fills every cell of both isometric views and (SE = 1) of
// the flat view of face K, prints the flat view's corner labels, leaves the foreground at 7 and
// clears CARSOLCLR (the repaint covers any cursor star).
void HENSYOKU(float (&P2)[43], float& K, float& n, float& SE, std::int16_t& CARSOLCLR);

// Prints the title words, the isometric corner numbers and the key guide, then frames the guide.
void DECORATE();

}  // namespace riddle
