// SPDX-License-Identifier: GPL-2.0-or-later
// The 640x480 frame buffer of palette indices. The game thread draws into it through the
// screen services while holding `lock`; the window backend copies it under the same lock when
// `version` has changed since its last copy, so it never shows a torn frame.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

namespace riddle {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

struct Rgb {
    std::uint8_t r, g, b;
};

// The fixed 16-colour palette.
inline constexpr std::array<Rgb, 16> kPalette = {{{0, 0, 0},
                                                  {0, 0, 170},
                                                  {0, 170, 0},
                                                  {0, 170, 170},
                                                  {170, 0, 0},
                                                  {170, 0, 170},
                                                  {170, 85, 0},
                                                  {170, 170, 170},
                                                  {85, 85, 85},
                                                  {85, 85, 255},
                                                  {85, 255, 85},
                                                  {85, 255, 255},
                                                  {255, 85, 85},
                                                  {255, 85, 255},
                                                  {255, 255, 85},
                                                  {255, 255, 255}}};

struct Frame {
    std::mutex lock;
    // Bumped (under `lock`) by every drawing operation that may have changed a pixel.
    std::atomic<std::uint64_t> version{0};
    std::array<std::uint8_t, kScreenWidth * kScreenHeight> pixels{};

    std::uint8_t& at(int x, int y) {
        return pixels[static_cast<std::size_t>(y) * kScreenWidth + x];
    }
};

// The one frame buffer of the program.
Frame& frame();

// Converts the whole frame to 8-bit RGB triples (640*480*3 bytes), for presentation and PNGs.
void frame_to_rgb(const std::array<std::uint8_t, kScreenWidth * kScreenHeight>& pixels,
                  std::uint8_t* rgb_out);

}  // namespace riddle
