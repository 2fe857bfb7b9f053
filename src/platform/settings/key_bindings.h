// SPDX-License-Identifier: GPL-2.0-or-later
// Keys of one's own: each of the game's keys (the arrows, 8/2/4/6/9/7, Enter, Esc, P, the undo
// Backspace and the redo Ctrl+Y) may be given one more key in the settings, named as in
// riddle-replay scripts ("key_turn_left = j"). The game's own keys always keep their meaning, so
// none of them can be given to another; nor can F1, F2 and F3 (help, the colour-vision aid and the
// sound on every screen).
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key_queue.h"

namespace riddle {

struct BindableKey {
    std::string_view setting;  // its key in the settings
    std::string_view name;     // the game's key, as scripts name it
};
inline constexpr std::array<BindableKey, 15> kBindableKeys = {{
    {"key_up", "Up"},
    {"key_down", "Down"},
    {"key_left", "Left"},
    {"key_right", "Right"},
    {"key_turn_up", "8"},
    {"key_turn_down", "2"},
    {"key_turn_left", "4"},
    {"key_turn_right", "6"},
    {"key_next_face", "9"},
    {"key_previous_face", "7"},
    {"key_enter", "Enter"},
    {"key_esc", "Esc"},
    {"key_pause", "p"},
    {"key_undo", "Backspace"},
    {"key_redo", "ctrl+Y"},
}};
// The game's own keys that take no binding of their own: Ctrl+Z undoes as Backspace does.
inline constexpr std::array<std::string_view, 1> kOtherOwnKeys = {"ctrl+Z"};

struct KeyBinding {
    KeyStroke from;      // what the bound key appends
    KeyStroke to;        // what the game's key appends
    std::string name{};  // the bound key as the settings name it
};

// The bindings that `setting` (the value of a settings key, or none) gives. A binding that cannot
// be used (no such key, a key that appends nothing, one of the game's own keys, F1, F2 or F3, a
// key already given) is left out with one line in `problems`.
std::vector<KeyBinding> read_key_bindings(
    const std::function<std::optional<std::string>(std::string_view)>& setting,
    std::vector<std::string>& problems);

// What the game's key does, from its settings key: "key_turn_right" reads "turn right".
std::string what_it_does(const BindableKey& bindable);

// The bindings in force: set before the game starts, read by the game.
void set_key_bindings(std::vector<KeyBinding> bindings);
const std::vector<KeyBinding>& key_bindings();
// The game's key that `k` stands for, or `k` itself.
KeyStroke bound_key(KeyStroke k);
// Whether `k` is a key of one's own in force.
bool is_own_key(KeyStroke k);
// The name of the key of one's own in force for the game's key of `bindable`, or "".
std::string own_key(const BindableKey& bindable);

// F1 without Shift, Ctrl or Alt: the help screen, on every screen.
bool is_help_key(KeyStroke k);

}  // namespace riddle
