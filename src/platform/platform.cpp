// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/platform.h"

#include <cassert>

namespace riddle {

namespace {
Platform* current = nullptr;
}

Platform& platform() {
    assert(current != nullptr);
    return *current;
}

void set_platform(Platform* backend) {
    current = backend;
}

}  // namespace riddle
