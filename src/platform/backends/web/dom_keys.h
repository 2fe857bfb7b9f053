// SPDX-License-Identifier: GPL-2.0-or-later
// Key presses of a web page (the `key` and `code` of a keydown event and its modifiers) as key
// events; the page's on-screen keys name their presses the same way.
#pragma once

#include <optional>
#include <string_view>

#include "platform/keys/keymap.h"

namespace riddle {

// The key event of a keydown, or none when it names no key the game knows (a modifier key, a
// dead key, an empty `key`).
std::optional<KeyEvent> dom_key_event(std::string_view key, std::string_view code, Modifiers mods);

}  // namespace riddle
