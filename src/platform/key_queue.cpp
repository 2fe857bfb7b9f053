// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/key_queue.h"

namespace riddle {

KeyQueue& key_queue() {
    static KeyQueue the_queue;
    return the_queue;
}

}  // namespace riddle
