// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/over_screen.h"

#include "screen/screen.h"
#include "ui/keyboard.h"
#include "ui/menu_frame.h"
#include "ui/play_clock.h"

namespace riddle {

ScreenKept::ScreenKept() : pixels_(save_screen()), state_(screen_state()) {}

ScreenKept::~ScreenKept() {
    screen_state() = state_;
    restore_screen(pixels_);
}

void draw_over_frame() {
    reset_view();
    clear_screen();
    draw_menu_frame(12, 12, 621, 373);
    set_cursor_visible(false);
}

KeyStroke show_over_screen(const std::function<void()>& draw) {
    const ClockStopped stopped;
    const ScreenKept kept;
    draw();
    return await_any_keystroke();
}

void show_pause() {
    show_over_screen([] {
        draw_over_frame();
        print_at(12, 35, "P A U S E D", kOverTitleColour);
        print_at(14, 25, "The clock stops until a key is typed.", kOverTextColour);
        print_at(kBackRow, 5, kBackLine, kOverTitleColour);
    });
}

}  // namespace riddle
