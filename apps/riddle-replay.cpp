// SPDX-License-Identifier: GPL-2.0-or-later
// riddle-replay [--colour-aid] [--settings FILE] SCRIPT: runs the game without a window in the
// working directory, typing the keys of the script and printing what happens ("beep", "box ...",
// "exit STATUS"). Snapshots show the colour-vision aid's palette with --colour-aid. The settings
// are read from and written to FILE only; without it none are, and the player's settings file
// never is. riddle-replay --version prints the version.
#include <fstream>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/main_flow.h"
#include "platform/backends/headless/headless.h"
#include "platform/backends/headless/replay.h"
#include "platform/frame.h"
#include "platform/settings/player_choices.h"
#include "platform/settings/settings.h"
#include "saves/solve_log_file.h"
#include "saves/solve_text.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::cout << "riddle-replay " RIDDLE_VERSION "\n" << std::flush;
        return std::cout ? 0 : 1;
    }
    const std::span<char*> args(argv + 1, argc > 1 ? static_cast<std::size_t>(argc - 1) : 0);
    bool aid = false;
    std::string settings_path;
    std::size_t next = 0;
    for (; next + 1 < args.size(); ++next) {
        const std::string_view arg = args[next];
        if (arg == "--colour-aid" && !aid) {
            aid = true;
        } else if (arg == "--settings" && settings_path.empty() && next + 2 < args.size() &&
                   *args[next + 1] != '\0') {
            settings_path = args[++next];
        } else {
            break;
        }
    }
    if (next + 1 != args.size()) {
        std::cerr << "usage: riddle-replay [--colour-aid] [--settings FILE] SCRIPT | riddle-replay "
                     "--version\n";
        return 2;
    }
    const char* path = args[next];
    std::ifstream script(path);
    if (!script) {
        std::cerr << "riddle-replay: cannot read " << path << '\n';
        return 2;
    }
    riddle::SettingsStore settings(settings_path, &std::cerr);
    riddle::ChoiceOverrides choices;
    if (aid) choices.colour_aid = true;
    riddle::apply_choices(settings, choices);
    riddle::set_run_settings(&settings);
    riddle::HeadlessPlatform backend(&std::cout);
    riddle::set_platform(&backend);
    backend.set_solve_source([]() -> std::optional<std::string> {
        const riddle::SolveLog* log = riddle::solve_log_in_play();
        return log ? riddle::solve_text(*log) : std::nullopt;
    });
    return riddle::run_replay(script, path, backend, riddle::run_game, std::cerr);
}
