// Key names of riddle-replay scripts ("Up", "Enter", "F5", "shift+Up", "ctrl+2", "alt+x", "a",
// "space") turned into the keystroke the keyboard would append.
#pragma once

#include <optional>
#include <string_view>

#include "platform/key_queue.h"

namespace riddle {

std::optional<KeyStroke> parse_key_name(std::string_view name);

}  // namespace riddle
