// The peer: OpenCV's flood fill (4-connected, fixed range 0) doing the fills of one repaint of
// the largest board, on a copy of the same grid.
#include <opencv2/imgproc.hpp>

#include <cstring>
#include <stdexcept>

#include "bench_board.h"
#include "platform/frame.h"

namespace riddle::bench {

namespace {

// Fills every seed of `board` into `image`; returns the number of pixels filled.
long opencv_fills(const Board& board, cv::Mat& image) {
    long area = 0;
    for (const Seed& s : board.seeds)
        area += cv::floodFill(image, cv::Point(s.x, s.y), cv::Scalar(s.colour), nullptr,
                              cv::Scalar(0), cv::Scalar(0), 4 | cv::FLOODFILL_FIXED_RANGE);
    return area;
}

// The grid of `board` in a fresh image.
void load_grid(const Board& board, cv::Mat& image) {
    std::memcpy(image.data, board.grid.data(), board.grid.size());
}

// OpenCV must colour exactly the pixels our repaint colours: the cells, nothing else.
void check_same_pixels(const Board& board, const cv::Mat& image, long area) {
    if (area != board.filled_pixels)
        throw std::runtime_error("OpenCV filled a different number of pixels than the repaint");
    for (std::size_t i = 0; i < board.grid.size(); ++i) {
        const bool ours = is_cell_pixel(board, i);
        if (ours != (image.data[i] != board.grid[i]) || (ours && image.data[i] != board.painted[i]))
            throw std::runtime_error("OpenCV and the repaint differ in a cell pixel");
    }
}

void BM_OpenCvFloodFill(benchmark::State& state) {
    const Board board = draw_board(kLargest);
    cv::Mat image(kScreenHeight, kScreenWidth, CV_8UC1);
    long area = 0;
    double filling = 0;
    for (auto _ : state) {
        state.PauseTiming();
        load_grid(board, image);
        state.ResumeTiming();
        const double start = thread_cpu_seconds();
        area = opencv_fills(board, image);
        filling += thread_cpu_seconds() - start;
    }
    const auto pixels = static_cast<double>(area);
    state.counters["ns_per_px"] = filling / static_cast<double>(state.iterations()) * 1e9 / pixels;
    state.counters["pixels"] = pixels;
}
BENCHMARK(BM_OpenCvFloodFill)->Name("BM_OpenCvFloodFill/n:10");

}  // namespace

double opencv_repaint_seconds(const Board& board) {
    static const double seconds = [&] {
        cv::Mat image(kScreenHeight, kScreenWidth, CV_8UC1);
        load_grid(board, image);
        check_same_pixels(board, image, opencv_fills(board, image));
        return cpu_seconds_per_call([&] { load_grid(board, image); },
                                    [&] { opencv_fills(board, image); });
    }();
    return seconds;
}

}  // namespace riddle::bench
