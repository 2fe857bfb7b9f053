// SPDX-License-Identifier: GPL-2.0-or-later
// riddle-replay: runs the game against the headless backend, driven by a key script. The
// script runs at the game's first wait point, one command per line, until a `wait` hands
// control back to the game; see the command list in replay.cpp.
#pragma once

#include <functional>
#include <iosfwd>
#include <string_view>

#include "platform/backends/headless/headless.h"

namespace riddle {

// Runs `game` on the calling thread while the script drives `backend` through its wait hook. Logs
// "exit STATUS" when the game ends. Returns 0 when the script ran as written (it ended, or the game
// ended with only `expect-exit` left), 1 after a script error, which is reported on `errors` as
// "riddle-replay: NAME:LINE: message".
int run_replay(std::istream& script, std::string_view script_name, HeadlessPlatform& backend,
               const std::function<void()>& game, std::ostream& errors);

}  // namespace riddle
