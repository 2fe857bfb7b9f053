// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/backends/headless/png_snapshot.h"

#include <png.h>

#include <vector>

#include "platform/frame.h"

namespace riddle {

// Expands the frame's palette pixels into an RGB buffer without row padding, which libpng's
// simplified API writes out in one call; on failure its message goes into `error`, which success
// leaves untouched.
bool write_frame_png(const std::string& path, std::string& error) {
    std::vector<std::uint8_t> rgb(frame().pixels.size() * kRgbBytes.bytes);
    palette_to_pixels(frame().pixels, kRgbBytes, rgb.data());
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kScreenWidth;
    image.height = kScreenHeight;
    image.format = PNG_FORMAT_RGB;
    if (png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) == 0) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace riddle
