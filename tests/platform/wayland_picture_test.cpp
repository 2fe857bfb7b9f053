// SPDX-License-Identifier: GPL-2.0-or-later
// The Wayland window's sizes at each scale and the picture it draws into its buffers.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/backends/wayland/shm_buffer.h"
#include "platform/backends/wayland/surface_size.h"
#include "platform/frame.h"
#include "platform/picture/filled_picture.h"
#include "platform/picture/placement.h"

namespace riddle {
namespace {

TEST(WaylandSize, TheOpeningBufferHoldsTheLargestWholePictureAtEveryScale) {
    // 1920x1080 takes the picture twice over, 1024x768 once, 3840x2160 four times.
    for (const auto& [mode, k] : std::vector<std::pair<Size, int>>{
             {{1920, 1080}, 2}, {{1024, 768}, 1}, {{3840, 2160}, 4}}) {
        for (const int scale120 : {120, 150, 180, 210, 240, 300}) {
            SCOPED_TRACE(testing::Message() << mode.width << " at " << scale120);
            const Size logical = opening_size(mode, scale120);
            const Size device = device_size(logical, scale120);
            EXPECT_EQ(place_picture(device.width, device.height).scale, k);
            // No smaller window would hold it.
            const Size smaller = device_size({logical.width - 1, logical.height - 1}, scale120);
            EXPECT_LT(smaller.width, kScreenWidth * k);
            EXPECT_LT(smaller.height, kScreenHeight * k);
        }
    }
    EXPECT_EQ(opening_size({1920, 1080}, 180), (Size{853, 640}));
    EXPECT_EQ(opening_size({1920, 1080}, 240), (Size{640, 480}));
}

TEST(WaylandSize, BufferSidesRoundHalfAwayFromZero) {
    EXPECT_EQ(device_size({853, 640}, 180), (Size{1280, 960}));  // 1279.5 -> 1280
    EXPECT_EQ(device_size({731, 549}, 210), (Size{1279, 961}));  // 1279.25, 960.75
    EXPECT_EQ(device_size({640, 480}, 120), (Size{640, 480}));
}

TEST(WaylandSize, TheScaleOfAnOutputComesFromItsLogicalWidth) {
    EXPECT_EQ(scale_of_logical_size({1920, 1080}, {1536, 864}, 2), 150);
    EXPECT_EQ(scale_of_logical_size({1920, 1080}, {1280, 720}, 2), 180);
    EXPECT_EQ(scale_of_logical_size({1920, 1080}, {1097, 617}, 2), 210);
    EXPECT_EQ(scale_of_logical_size({1920, 1080}, {960, 540}, 2), 240);
    EXPECT_EQ(scale_of_logical_size({1920, 1080}, {}, 2), 240);
    EXPECT_EQ(scale_of_logical_size({}, {}, 1), 120);
}

std::uint32_t xrgb(int index) {
    const Rgb& c = kPalette[static_cast<std::size_t>(index)];
    return 0xff000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

TEST(WaylandPicture, EveryDevicePixelIsItsPicturePixelOrBlack) {
    auto picture = std::make_unique<FramePixels>();
    for (std::size_t i = 0; i < picture->size(); ++i)
        (*picture)[i] = static_cast<std::uint8_t>((i * 7 + i / kScreenWidth) % 16);
    // Letterboxed at scale 2 and 3, exact at 1, and cut where the buffer is smaller.
    for (const Size size : {Size{1300, 1000}, Size{1920, 1440}, Size{640, 480}, Size{600, 400}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        const Placement p = place_picture(size.width, size.height);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width) * size.height, 1);
        draw_picture(*picture, p, size, pixels);
        int wrong = 0;
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                const int i = (x - p.left) / p.scale;
                const int j = (y - p.top) / p.scale;
                const bool inside =
                    x >= p.left && y >= p.top && i < kScreenWidth && j < kScreenHeight;
                const std::uint32_t expected =
                    inside ? xrgb((*picture)[static_cast<std::size_t>(j) * kScreenWidth + i])
                           : xrgb(0);
                wrong += pixels[static_cast<std::size_t>(y) * size.width + x] != expected;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// Filling, the buffer holds the filled picture at its place, X byte 0xff, and black around it.
TEST(WaylandPicture, AFillPlacementDrawsTheFilledPictureLetterboxed) {
    auto picture = std::make_unique<FramePixels>();
    for (std::size_t i = 0; i < picture->size(); ++i)
        (*picture)[i] = static_cast<std::uint8_t>((i * 7 + i / kScreenWidth) % 16);
    for (const Size size : {Size{1300, 1000}, Size{1000, 500}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        const Placement p = place_picture(size.width, size.height, Scaling::Fill);
        std::vector<std::uint8_t> rgb(static_cast<std::size_t>(p.width) * p.height * 3);
        draw_filled_rows(*picture, p, 0, p.height, kRgbBytes, rgb.data(),
                         static_cast<std::size_t>(p.width) * 3);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width) * size.height, 1);
        draw_picture(*picture, p, size, pixels);
        int wrong = 0;
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                const int i = x - p.left;
                const int j = y - p.top;
                std::uint32_t expected = xrgb(0);
                if (i >= 0 && j >= 0 && i < p.width && j < p.height) {
                    const std::uint8_t* c =
                        rgb.data() + (static_cast<std::size_t>(j) * p.width + i) * 3;
                    expected = 0xff000000u | (std::uint32_t{c[0]} << 16) |
                               (std::uint32_t{c[1]} << 8) | c[2];
                }
                wrong += pixels[static_cast<std::size_t>(y) * size.width + x] != expected;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(WaylandPicture, TheColourAidShowsInItsPalette) {
    auto picture = std::make_unique<FramePixels>();
    picture->fill(4);
    std::vector<std::uint32_t> pixels(kScreenWidth * kScreenHeight);
    set_colour_aid(true);
    draw_picture(*picture, place_picture(kScreenWidth, kScreenHeight),
                 {kScreenWidth, kScreenHeight}, pixels);
    set_colour_aid(false);
    const Rgb& c = kColourAidPalette[4];
    EXPECT_EQ(pixels[0],
              0xff000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b);
}

}  // namespace
}  // namespace riddle
