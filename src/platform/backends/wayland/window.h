// SPDX-License-Identifier: GPL-2.0-or-later
// The program's window on a Wayland compositor: runs the game on its own thread, as the X11
// window does, and shows its frames in wl_shm buffers drawn in whole device pixels.
#pragma once

#include <optional>

#include "platform/settings/settings.h"

namespace riddle {

// Plays `game` in a Wayland window of the compositor that WAYLAND_DISPLAY names (by default
// wayland-0). Returns the exit status as run_in_window does, or nothing when no connection
// could be made or the compositor lacks what the window needs: then nothing has started and
// nothing has been printed.
std::optional<int> run_in_wayland_window(void (*game)(), SettingsStore& store);

}  // namespace riddle
