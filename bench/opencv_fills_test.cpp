// SPDX-License-Identifier: GPL-2.0-or-later
// OpenCV's flood fill, given the seeds of a repaint, colours exactly the pixels that our
// repaint colours, in the same colours: the benchmark's comparison is between equal work.
#include "opencv_fills.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/frame.h"

namespace riddle::bench {
namespace {

TEST(OpenCvPeer, FillsExactlyThePixelsOfTheRepaint) {
    for (int n : {2, 5, kLargest}) {
        SCOPED_TRACE(testing::Message() << "n " << n);
        const Board board = draw_board(n);
        cv::Mat image = grid_image(board);
        ASSERT_EQ(opencv_fills(board, image), board.filled_pixels);
        long differing = 0;
        for (std::size_t i = 0; i < board.grid.size(); ++i) {
            const std::uint8_t want = is_cell_pixel(board, i) ? board.painted[i] : board.grid[i];
            if (image.data[i] != want && ++differing <= 5)
                ADD_FAILURE() << "pixel " << i % kScreenWidth << "," << i / kScreenWidth
                              << ": OpenCV " << int{image.data[i]} << ", repaint " << int{want};
        }
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
}  // namespace riddle::bench
