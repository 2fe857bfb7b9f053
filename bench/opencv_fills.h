// SPDX-License-Identifier: GPL-2.0-or-later
// The peer of the repaint: OpenCV's flood fill (4-connected, fixed range 0) doing the fills of
// one repaint of a board, on an 8-bit image of the frame.
#pragma once

#include <opencv2/core.hpp>

#include "bench_board.h"

namespace riddle::bench {

// An image of the board's grid (the frame before the cells are painted).
cv::Mat grid_image(const Board& board);

// Puts the board's grid back into `image`, a grid_image of the same board.
void load_grid(const Board& board, cv::Mat& image);

// Fills every seed of `board` into `image`; returns the number of pixels filled.
long opencv_fills(const Board& board, cv::Mat& image);

}  // namespace riddle::bench
