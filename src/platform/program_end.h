// SPDX-License-Identifier: GPL-2.0-or-later
// How the game's end becomes the program's exit status, the same on every backend.
#pragma once

#include <functional>

namespace riddle {

// The exit status after something the game does not handle was thrown.
inline constexpr int kUnhandledFailureStatus = 70;

// Runs `game` and returns the exit status its end means: the status of a ProgramExit, 0 after
// a QuitRequested or a normal return. Anything else thrown (std::bad_alloc, another
// std::exception, anything at all) ends it with one line "twisting-riddle: ..." on stderr and
// kUnhandledFailureStatus; nothing is left half done on disk, since saved games are only ever
// replaced whole, by a rename.
int run_to_exit_status(const std::function<void()>& game);

}  // namespace riddle
