// The game in a web page: the saved games live in the browser's storage; when the game ends the
// page offers to start again.
#include "game/main_flow.h"
#include "platform/program_end.h"
#include "platform/web/web_platform.h"

int main() {
    static riddle::WebPlatform backend;
    riddle::set_platform(&backend);
    const int status = riddle::run_to_exit_status([] {
        backend.open_storage();
        riddle::run_game();
    });
    backend.game_ended(status);
    return status;
}
