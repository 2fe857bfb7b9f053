// SPDX-License-Identifier: GPL-2.0-or-later
// Writes the frame buffer as a 640x480 RGB PNG of the palette colours.
#pragma once

#include <string>

namespace riddle {

// True on success; otherwise `error` says why.
bool write_frame_png(const std::string& path, std::string& error);

}  // namespace riddle
