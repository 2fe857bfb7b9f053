// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/desktop/window_start.h"

#include <cstdio>
#include <system_error>

#include "platform/desktop/tone.h"

namespace riddle {

std::unique_ptr<WindowStart> start_window() {
    std::unique_ptr<WindowStart> start;
    try {
        start = std::make_unique<WindowStart>();
    } catch (const std::system_error& error) {
        std::fprintf(stderr, "twisting-riddle: %s\n", error.what());
        return nullptr;
    }
    quiet_tone_messages();
    return start;
}

}  // namespace riddle
