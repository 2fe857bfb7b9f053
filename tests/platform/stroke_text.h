// SPDX-License-Identifier: GPL-2.0-or-later
// A keystroke as the code read_key returns, written as in tables of key codes: "13" for the
// one byte 13, "0,72" for the bytes 0 and 72, "none" when the key appends nothing.
#pragma once

#include <optional>
#include <string>

#include "platform/key_queue.h"

namespace riddle {

inline std::string stroke_text(const std::optional<KeyStroke>& k) {
    if (!k) return "none";
    if (k->character != 0 || k->scan == 0) return std::to_string(k->character);
    return "0," + std::to_string(k->scan);
}

}  // namespace riddle
