// SPDX-License-Identifier: GPL-2.0-or-later
#include "opencv_fills.h"

#include <opencv2/imgproc.hpp>

#include <cstring>

#include "platform/frame.h"

namespace riddle::bench {

cv::Mat grid_image(const Board& board) {
    cv::Mat image(kScreenHeight, kScreenWidth, CV_8UC1);
    load_grid(board, image);
    return image;
}

void load_grid(const Board& board, cv::Mat& image) {
    std::memcpy(image.data, board.grid.data(), board.grid.size());
}

long opencv_fills(const Board& board, cv::Mat& image) {
    long area = 0;
    for (const Seed& s : board.seeds)
        area += cv::floodFill(image, cv::Point(s.x, s.y), cv::Scalar(s.colour), nullptr,
                              cv::Scalar(0), cv::Scalar(0), 4 | cv::FLOODFILL_FIXED_RANGE);
    return area;
}

}  // namespace riddle::bench
