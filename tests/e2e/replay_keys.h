// SPDX-License-Identifier: GPL-2.0-or-later
// Keys named as in riddle-replay scripts ("Enter", "Esc", "Up", "8", "alt+Enter"), so that one
// list drives both the real program and a replay of the same flow, and the replay's snaps.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "image.h"

namespace riddle::e2e {

using Keys = std::vector<std::string>;

// A replay key name as the X keysym name of the same key, modifiers kept ("alt+Enter" is
// "alt+Return").
std::string x_key_name(std::string_view name);

// Runs riddle-replay in `directory` (with `options` before the script) with `keys` typed at its
// first wait point and a `wait` after each group; after group i the frame is snapped to
// snap<i>.png there. Returns the snaps in order; throws std::runtime_error when the replay fails.
std::vector<Image> run_replay(const std::filesystem::path& directory,
                              const std::vector<Keys>& groups,
                              const std::vector<std::string>& options = {});

}  // namespace riddle::e2e
