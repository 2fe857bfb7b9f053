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

// The colour-vision aid: the same palette with other colours for the six faces (indices 1-6),
// told apart under protanopia, deuteranopia and tritanopia and by lightness alone. Black and the
// other colours stay; the cursor's star (a cell's index XOR 7) shows as another face's colour.
// Each stands for the plain colour it is no less legible than as text on black.
inline constexpr std::array<Rgb, 16> kColourAidPalette = {{{0, 0, 0},
                                                           {93, 60, 0},
                                                           {235, 255, 216},
                                                           {235, 199, 246},
                                                           {78, 59, 255},
                                                           {135, 128, 135},
                                                           {255, 131, 23},
                                                           kPalette[7],
                                                           kPalette[8],
                                                           kPalette[9],
                                                           kPalette[10],
                                                           kPalette[11],
                                                           kPalette[12],
                                                           kPalette[13],
                                                           kPalette[14],
                                                           kPalette[15]}};

// Whether frames are shown in the colour-vision aid's palette; off at the start. Any thread.
void set_colour_aid(bool on);
bool colour_aid();
// The palette frames are shown in now.
const std::array<Rgb, 16>& shown_palette();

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

// Writes the shown palette's colours of `indices` (low four bits) to `out`, `indices.size() *
// format.bytes` bytes.
void palette_to_pixels(std::span<const std::uint8_t> indices, const PixelFormat& format,
                       std::uint8_t* out);

}  // namespace riddle
