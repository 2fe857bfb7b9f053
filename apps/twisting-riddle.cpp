// The game in its window. Takes no arguments; the saved games live in the working directory.
#include "game/main_flow.h"
#include "platform/glut/window.h"

int main() {
    return riddle::run_in_window(riddle::run_game);
}
