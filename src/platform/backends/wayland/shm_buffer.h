// SPDX-License-Identifier: GPL-2.0-or-later
// A wl_shm buffer of XRGB8888 device pixels in shared memory of its own, and the drawing of a
// frame into it: the picture at the largest whole multiple that fits, nearest neighbour, or
// filling the buffer, centred on black. The X byte is written 0xff (some compositors show XRGB with
// X 0 as black).
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/backends/wayland/surface_size.h"
#include "platform/frame.h"
#include "platform/picture/placement.h"

struct wl_buffer;
struct wl_shm;

namespace riddle {

// Draws `frame` in the shown palette into `pixels` (`size` device pixels, rows without padding)
// as `placement` lays it out: the picture's pixels `placement.scale` device pixels square, black
// around them, cut at the edges where the buffer is smaller than the picture; or, a fill
// placement, the filled picture (platform/filled_picture.h).
void draw_picture(const FramePixels& frame, const Placement& placement, Size size,
                  std::span<std::uint32_t> pixels);

class ShmBuffer {
  public:
    // Throws std::system_error when no shared memory can be had.
    ShmBuffer(wl_shm* shm, Size size);
    ~ShmBuffer();
    ShmBuffer(const ShmBuffer&) = delete;
    ShmBuffer& operator=(const ShmBuffer&) = delete;

    Size size() const { return size_; }
    wl_buffer* buffer() const { return buffer_; }
    std::span<std::uint32_t> pixels() { return {pixels_, bytes_ / sizeof(std::uint32_t)}; }
    // Whether the compositor still reads it: from an attach until its release event.
    bool busy = false;

  private:
    Size size_;
    std::size_t bytes_;
    std::uint32_t* pixels_;
    wl_buffer* buffer_;
};

}  // namespace riddle
