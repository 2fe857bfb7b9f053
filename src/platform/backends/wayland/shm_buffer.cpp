// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/backends/wayland/shm_buffer.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/picture/filled_picture.h"

namespace riddle {

namespace {

constexpr std::uint32_t kXByte = 0xff000000u;

// Red 0x12, green 0x34 and blue 0x56 make 0xff123456.
std::uint32_t xrgb(const Rgb& c) {
    return kXByte | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

[[noreturn]] void fail(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

void draw_picture(const FramePixels& frame, const Placement& placement, Size size,
                  std::span<std::uint32_t> pixels) {
    // A reused buffer still holds an earlier frame, so everything is cleared before the picture is
    // laid over it.
    std::fill(pixels.begin(), pixels.end(), xrgb(kPalette[0]));
    if (placement.fill) {
        // XRGB8888 in memory: blue, green, red, then the X byte, written 0xff.
        const auto stride = static_cast<std::size_t>(size.width) * sizeof(std::uint32_t);
        // Nothing is clipped on this path, so top and left must not be negative. In a buffer 800
        // wide, top 10 and left 20 give 10 * 3200 + 80 = byte 32080.
        auto* at = reinterpret_cast<std::uint8_t*>(pixels.data()) +
                   static_cast<std::size_t>(placement.top) * stride +
                   static_cast<std::size_t>(placement.left) * sizeof(std::uint32_t);
        draw_filled_rows(frame, placement, 0, placement.height, kBgraBytes, at, stride);
        return;
    }
    const std::array<Rgb, 16>& palette = shown_palette();
    std::array<std::uint32_t, 16> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = xrgb(palette[i]);
    const int scale = placement.scale;
    // The columns of the buffer the picture covers, and the first picture column there.
    const int first_x = std::max(0, placement.left);
    // With left -10, width 640 and a buffer 600 wide, columns 0 to 599 are drawn; at scale 2 the
    // first shows picture column (0 + 10) / 2 = 5.
    const int end_x = std::min(size.width, placement.left + placement.width);
    // Past this point the range is not empty, which the unsigned size of `row` relies on.
    if (first_x >= end_x) return;
    std::vector<std::uint32_t> row(static_cast<std::size_t>(end_x - first_x));
    for (int j = 0; j < kScreenHeight; ++j) {
        const int top = placement.top + j * scale;
        const int first_y = std::max(0, top);
        const int end_y = std::min(size.height, top + scale);
        if (first_y >= end_y) continue;
        const std::uint8_t* source = frame.data() + static_cast<std::size_t>(j) * kScreenWidth;
        // The mask keeps any source byte within the 16 colours.
        for (int x = first_x; x < end_x; ++x)
            row[static_cast<std::size_t>(x - first_x)] =
                colours[source[(x - placement.left) / scale] & 0x0f];
        // Each picture row is scaled once and copied to the device rows it covers: `scale` of
        // them, fewer where the buffer's edge cuts it.
        for (int y = first_y; y < end_y; ++y)
            std::copy(row.begin(), row.end(),
                      pixels.begin() + static_cast<std::ptrdiff_t>(y) * size.width + first_x);
    }
}

ShmBuffer::ShmBuffer(wl_shm* shm, Size size)
    : size_(size),
      bytes_(static_cast<std::size_t>(size.width) * size.height * sizeof(std::uint32_t)) {
    const int fd = memfd_create("twisting-riddle", MFD_CLOEXEC);
    if (fd < 0) fail("memfd_create");
    // A new memfd is empty; without a length, touching the mapping would raise SIGBUS.
    if (ftruncate(fd, static_cast<off_t>(bytes_)) < 0) {
        // The destructor does not run when the constructor throws, so the descriptor is closed by
        // hand.
        close(fd);
        fail("ftruncate");
    }
    // MAP_SHARED lets the compositor, which maps the same descriptor, see what is drawn through
    // pixels_.
    void* memory = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (memory == MAP_FAILED) {
        close(fd);
        fail("mmap");
    }
    pixels_ = static_cast<std::uint32_t*>(memory);
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<std::int32_t>(bytes_));
    buffer_ = wl_shm_pool_create_buffer(pool, 0, size.width, size.height,
                                        size.width * static_cast<int>(sizeof(std::uint32_t)),
                                        WL_SHM_FORMAT_XRGB8888);
    // The buffer keeps the pool's memory; the pool and the descriptor are no longer needed.
    wl_shm_pool_destroy(pool);
    close(fd);
}

ShmBuffer::~ShmBuffer() {
    wl_buffer_destroy(buffer_);
    munmap(pixels_, bytes_);
}

}  // namespace riddle
