// SPDX-License-Identifier: GPL-2.0-or-later
// The game in a web page: the saved games live in the browser's storage; when the game ends the
// page offers to start again.
#include <emscripten.h>

#include <array>

#include "core/state.h"
#include "game/main_flow.h"
#include "platform/program_end.h"
#include "platform/web/web_platform.h"

namespace {

// What the page's touch controls read of the game (web_play_view).
enum View { kPlaying, kDivisions, kColumn, kRow, kNaming, kViewSize };
std::array<int, kViewSize> view{};

}  // namespace

// The game as the page's gestures and typing field see it, read while the game waits for a key:
// [playing, n, cursor column, cursor row, naming]. Playing: the play loop's screen with its cursor
// is up (the cube exists, the loop has not ended, a star is placed). Naming: a scored new game
// waits for its name (its cube exists, the name is still empty, play has not begun).
extern "C" EMSCRIPTEN_KEEPALIVE const int* web_play_view() {
    using namespace riddle;
    const bool cube = A.n() > 0;
    const bool playing = cube && SYUURYOU == 0 && CARSOLCLR == 1;
    view = {playing ? 1 : 0, static_cast<int>(CAT), static_cast<int>(CSX), static_cast<int>(CSY),
            cube && !playing && NANI != 0 && NAMAE1.empty() ? 1 : 0};
    return view.data();
}

int main() {
    static riddle::WebPlatform backend;
    riddle::set_platform(&backend);
    backend.load_choices();
    const int status = riddle::run_to_exit_status([] {
        backend.open_storage();
        riddle::run_game();
    });
    backend.game_ended(status);
    return status;
}
