// SPDX-License-Identifier: GPL-2.0-or-later
// The game in its window. With no argument the saved games live in the working directory;
// see command_line.h for the options. The player's settings come from their file.
#include <iostream>

#include "command_line.h"
#include "game/main_flow.h"
#include "platform/glut/window.h"

int main(int argc, char* argv[]) {
    const std::span<const char* const> args(argv + 1, argc > 1 ? argc - 1 : 0);
    riddle::ChoiceOverrides choices;
    if (const auto status = riddle::handle_command_line(args, riddle::current_data_places(),
                                                        std::cout, std::cerr, choices))
        return *status;
    riddle::SettingsStore settings(riddle::settings_file_path(), &std::cerr);
    riddle::apply_choices(settings, choices);
    return riddle::run_in_window(riddle::run_game, settings);
}
