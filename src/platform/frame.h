// SPDX-License-Identifier: GPL-2.0-or-later
// The 640x480 frame buffer of palette indices. Only the game thread touches it: the screen
// services draw into it, and a backend that shows it elsewhere (a window thread, a canvas)
// is handed a copy at the game's wait points, never the buffer itself.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace riddle {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

using FramePixels = std::array<std::uint8_t, kScreenWidth * kScreenHeight>;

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
    // Bumped by every drawing operation that may have changed a pixel.
    std::uint64_t version = 0;
    FramePixels pixels{};

    std::uint8_t& at(int x, int y) {
        return pixels[static_cast<std::size_t>(y) * kScreenWidth + x];
    }
};

// The one frame buffer of the program.
Frame& frame();

// Tells one consumer of frames whether the frame changed since it last looked.
class FrameWatch {
  public:
    // True at the first call and whenever the frame changed since the last call.
    bool changed();

  private:
    std::optional<std::uint64_t> seen_;
};

// How a backend lays out a pixel in memory: its size in bytes and the byte offset of each
// channel (alpha < 0: none; otherwise it is written 255).
struct PixelFormat {
    std::size_t bytes;
    int red, green, blue, alpha;
};
inline constexpr PixelFormat kRgbBytes{3, 0, 1, 2, -1};  // PNG rows
inline constexpr PixelFormat kRgbaBytes{4, 0, 1, 2, 3};  // a canvas's ImageData
inline constexpr PixelFormat kBgraBytes{4, 2, 1, 0, 3};  // GL_BGRA texels, 32-bit Windows DIBs

// Writes the palette colours of `indices` (low four bits) to `out`, `indices.size() *
// format.bytes` bytes.
void palette_to_pixels(std::span<const std::uint8_t> indices, const PixelFormat& format,
                       std::uint8_t* out);

}  // namespace riddle
