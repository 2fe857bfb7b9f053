// SPDX-License-Identifier: GPL-2.0-or-later
// riddle-replay SCRIPT: runs the game without a window in the working directory, typing the
// keys of the script and printing what happens ("beep", "box ...", "exit STATUS").
#include <fstream>
#include <iostream>

#include "game/main_flow.h"
#include "platform/headless/headless.h"
#include "platform/headless/replay.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: riddle-replay SCRIPT\n";
        return 2;
    }
    std::ifstream script(argv[1]);
    if (!script) {
        std::cerr << "riddle-replay: cannot read " << argv[1] << '\n';
        return 2;
    }
    riddle::HeadlessPlatform backend(&std::cout);
    riddle::set_platform(&backend);
    return riddle::run_replay(script, argv[1], backend, riddle::run_game, std::cerr);
}
