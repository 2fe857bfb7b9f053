// SPDX-License-Identifier: GPL-2.0-or-later
// The game in a web page: the saved games live in the browser's storage; when the game ends the
// page offers to start again.
#include <emscripten.h>

#include "core/state.h"
#include "game/main_flow.h"
#include "platform/backends/web/web_platform.h"
#include "platform/program_end.h"
#include "saves/records_file.h"

// Whether a scored new game waits for its name (its cube exists, the name is still empty, play
// has not begun): the page raises the device's keyboard for it. Read while the game waits for a
// key.
extern "C" EMSCRIPTEN_KEEPALIVE int web_naming() {
    using namespace riddle;
    const bool playing = A.n() > 0 && SYUURYOU == 0 && CARSOLCLR == 1;
    return A.n() > 0 && !playing && NANI != 0 && NAMAE1.empty() ? 1 : 0;
}

int main() {
    static riddle::WebPlatform backend;
    riddle::set_platform(&backend);
    backend.load_settings();
    const int status = riddle::run_to_exit_status([] {
        backend.open_storage();
        riddle::set_records_folder(riddle::WebPlatform::kDataDirectory);
        riddle::run_game();
    });
    backend.game_ended(status);
    return status;
}
