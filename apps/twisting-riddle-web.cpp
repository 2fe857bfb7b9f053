// SPDX-License-Identifier: GPL-2.0-or-later
// The game in a web page: the saved games live in the browser's storage; when the game ends the
// page offers to start again.
#include "game/main_flow.h"
#include "platform/failure.h"
#include "platform/web/web_platform.h"

int main() {
    static riddle::WebPlatform backend;
    riddle::set_platform(&backend);
    int status = 0;
    try {
        backend.open_storage();
        riddle::run_game();
    } catch (const riddle::ProgramExit& exit) {
        status = exit.status;
    }
    backend.game_ended(status);
    return status;
}
