// SPDX-License-Identifier: GPL-2.0-or-later
// The game in its window on Windows. With no argument the saved games live in the working
// directory; see command_line.h for the options, whose text goes to the console or, where
// there is none, to a message box.
#include <sstream>
#include <string>
#include <vector>

#include "command_line.h"
#include "game/main_flow.h"
#include "platform/backends/win32/program_text.h"
#include "platform/backends/win32/text.h"
#include "platform/backends/win32/window.h"
#include "saves/records_file.h"

int wmain(int argc, wchar_t* argv[]) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(riddle::to_utf8(argv[i]));
    std::vector<const char*> args;
    for (const std::string& a : arguments) args.push_back(a.c_str());
    std::ostringstream out;
    std::ostringstream err;
    riddle::ChoiceOverrides choices;
    if (const auto status =
            riddle::handle_command_line(args, riddle::current_data_places(), out, err, choices)) {
        riddle::show_program_text(out.str(), false);
        riddle::show_program_text(err.str(), true);
        return *status;
    }
    // A settings file that cannot be used is said once, in a box, before the window opens.
    std::ostringstream settings_report;
    riddle::SettingsStore settings(riddle::settings_file_path(), &settings_report);
    riddle::apply_choices(settings, choices);
    riddle::set_run_settings(&settings);
    // The records live in the data folder, wherever the saved games are played.
    riddle::set_records_folder(riddle::desktop_save_directory(riddle::current_data_places()));
    riddle::show_program_text(settings_report.str(), true);
    return riddle::run_in_window(riddle::run_game, settings);
}
