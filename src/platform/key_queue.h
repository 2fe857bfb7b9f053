// SPDX-License-Identifier: GPL-2.0-or-later
// The keyboard's queue: a ring of 16 two-byte slots (character byte, scan-code byte), of which
// at most 15 hold keystrokes waiting. One producer (the window's key handling) and one consumer
// (the game's reads).
#pragma once

#include <cstdint>

#include "platform/ring.h"

namespace riddle {

struct KeyStroke {
    std::uint8_t character = 0;
    std::uint8_t scan = 0;
};

using KeyQueue = Ring<KeyStroke, 16>;

// The one key queue of the program.
KeyQueue& key_queue();

}  // namespace riddle
