// SPDX-License-Identifier: GPL-2.0-or-later
// The game in its window. With no argument the saved games live in the working directory;
// see command_line.h for the options. The player's settings come from their file. On a Wayland
// session (WAYLAND_DISPLAY set and the compositor answering) the window is a Wayland one,
// otherwise an X11 one; --x11 and --wayland choose.
#include <cstdlib>
#include <iostream>

#include "command_line.h"
#include "game/main_flow.h"
#include "platform/backends/wayland/window.h"
#include "platform/backends/x11/window.h"
#include "saves/records_file.h"

int main(int argc, char* argv[]) {
    const std::span<const char* const> args(argv + 1, argc > 1 ? argc - 1 : 0);
    riddle::ChoiceOverrides choices;
    riddle::WindowSystem window = riddle::WindowSystem::Automatic;
    if (const auto status = riddle::handle_command_line(args, riddle::current_data_places(),
                                                        std::cout, std::cerr, choices, &window))
        return *status;
    riddle::SettingsStore settings(riddle::settings_file_path(), &std::cerr);
    riddle::apply_choices(settings, choices);
    riddle::set_run_settings(&settings);
    // The records live in the data folder, wherever the saved games are played.
    riddle::set_records_folder(riddle::desktop_save_directory(riddle::current_data_places()));
    const char* wayland_display = std::getenv("WAYLAND_DISPLAY");
    const bool wayland_session = wayland_display != nullptr && *wayland_display != '\0';
    if (window == riddle::WindowSystem::Wayland ||
        (window == riddle::WindowSystem::Automatic && wayland_session)) {
        if (const auto status = riddle::run_in_wayland_window(riddle::run_game, settings))
            return *status;
        // Asked for by name, a Wayland window that cannot be had is an error; on a session
        // that only names a compositor, the X11 window takes over.
        if (window == riddle::WindowSystem::Wayland) {
            std::cerr << "twisting-riddle: cannot connect to the Wayland display\n";
            return 2;
        }
    }
    return riddle::run_in_window(riddle::run_game, settings);
}
