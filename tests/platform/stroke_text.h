// A keystroke as short text for tables of expected codes: "none", "c:N" for a character byte,
// "x:N" for 0 followed by scan code N.
#pragma once

#include <optional>
#include <string>

#include "platform/key_queue.h"

namespace riddle {

inline std::string stroke_text(const std::optional<KeyStroke>& k) {
    if (!k) return "none";
    if (k->character != 0 || k->scan == 0) return "c:" + std::to_string(k->character);
    return "x:" + std::to_string(k->scan);
}

}  // namespace riddle
