// SPDX-License-Identifier: GPL-2.0-or-later
// The Wayland keyboard: the compositor's keymap read through xkbcommon, each press as the X
// keysym and X modifier state it is (xkb keysyms are X keysyms), and the repeat of a held key,
// which a Wayland client makes itself from wl_keyboard.repeat_info, through a timerfd that the
// window thread polls.
#pragma once

#include <functional>

struct wl_keyboard;
struct wl_keyboard_listener;
struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace riddle {

class Keyboard {
  public:
    // `on_press` gets the keysym and the X modifier masks (Shift, Control, Mod1) of each press
    // and each repeat. Throws std::system_error when no timerfd can be made.
    explicit Keyboard(std::function<void(unsigned long keysym, unsigned int state)> on_press);
    ~Keyboard();
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // Takes the seat's keyboard (nullptr: the seat has none any more).
    void use(wl_keyboard* keyboard);

    // The descriptor to poll; readable when a held key is to repeat.
    int repeat_fd() const { return repeat_fd_; }
    // Sends the repeats due.
    void repeat_due();

  private:
    static const ::wl_keyboard_listener kListener;
    void read_keymap(int fd, unsigned int size);
    void key(unsigned int key, bool pressed);
    void press(unsigned int keycode);
    void arm_repeat(bool on);

    std::function<void(unsigned long, unsigned int)> on_press_;
    wl_keyboard* keyboard_ = nullptr;
    xkb_context* context_;
    xkb_keymap* keymap_ = nullptr;
    xkb_state* state_ = nullptr;
    int repeat_fd_;
    int rate_ = 25;               // repeats a second; 0: none
    int delay_ = 600;             // ms before the first repeat
    unsigned int repeating_ = 0;  // the keycode held and repeating, 0: none
};

}  // namespace riddle
