// SPDX-License-Identifier: GPL-2.0-or-later
// What a screenshot of a compositor's output shows of a window that fills the output: the frame,
// when every picture pixel is a square of the same whole number of device pixels in one palette
// colour and the bars around the picture are black.
#pragma once

#include <optional>
#include <string>

#include "image.h"

namespace riddle::e2e {

struct DevicePicture {
    std::optional<Image> frame;  // 640x480; none when the picture is not exact
    long long blended = 0;       // pixels of the screenshot in none of the 16 palette colours
    std::string fault;           // why there is no frame
};

// The picture at the largest whole multiple of 640x480 that fits `shot`, centred.
DevicePicture read_device_picture(const Image& shot);

// Where a title bar drawn in the client (libdecor) lies in a screenshot.
struct TitleBar {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The first bar of colour `bar` in `shot`: its width that of its first row, its height that of
// its left column (the title and the buttons, drawn over it, may blend into its colour).
// Otherwise nullopt.
std::optional<TitleBar> find_title_bar(const Image& shot, Pixel bar);

// The window's content under a title bar drawn in the client (libdecor): the `width` x `height`
// area whose top left corner is just under the first bar of colour `bar` in `shot`, the bar
// as wide as the content. Otherwise nullopt, and `fault` says why.
std::optional<Image> below_title_bar(const Image& shot, Pixel bar, int width, int height,
                                     std::string& fault);

}  // namespace riddle::e2e
