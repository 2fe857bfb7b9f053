// SPDX-License-Identifier: GPL-2.0-or-later
// riddle-replay [--colour-aid] SCRIPT: runs the game without a window in the working
// directory, typing the keys of the script and printing what happens ("beep", "box ...",
// "exit STATUS"). Snapshots show the colour-vision aid's palette with --colour-aid; the
// player's settings file is never read or written. riddle-replay --version prints the version.
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "game/main_flow.h"
#include "platform/frame.h"
#include "platform/headless/headless.h"
#include "platform/headless/replay.h"
#include "saves/solve_log_file.h"
#include "saves/solve_text.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::cout << "riddle-replay " RIDDLE_VERSION "\n" << std::flush;
        return std::cout ? 0 : 1;
    }
    const bool aid = argc == 3 && std::string_view(argv[1]) == "--colour-aid";
    if (argc != 2 && !aid) {
        std::cerr << "usage: riddle-replay [--colour-aid] SCRIPT | riddle-replay --version\n";
        return 2;
    }
    const char* path = argv[argc - 1];
    std::ifstream script(path);
    if (!script) {
        std::cerr << "riddle-replay: cannot read " << path << '\n';
        return 2;
    }
    riddle::set_colour_aid(aid);
    riddle::HeadlessPlatform backend(&std::cout);
    riddle::set_platform(&backend);
    backend.set_solve_source([]() -> std::optional<std::string> {
        const riddle::SolveLog* log = riddle::solve_log_in_play();
        return log ? riddle::solve_text(*log) : std::nullopt;
    });
    return riddle::run_replay(script, path, backend, riddle::run_game, std::cerr);
}
