// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/pointer_queue.h"

namespace riddle {

PointerQueue& pointer_queue() {
    static PointerQueue the_queue;
    return the_queue;
}

}  // namespace riddle
