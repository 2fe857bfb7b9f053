// SPDX-License-Identifier: GPL-2.0-or-later
// The player's choices that the backends carry out themselves, on every screen: the
// colour-vision aid (the palette frames are shown in, platform/frame.h), the mute of the tone
// and the picture's scaling in a window. F2 and F3 switch the first two in the windows; they
// never reach the game's key queue. All are remembered in the settings store, as is the way the
// title's pause ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/key_queue.h"
#include "platform/keys/keymap.h"
#include "platform/picture/placement.h"
#include "platform/settings/settings.h"

namespace riddle {

// Whether the tone is muted; off at the start. A muted tone keeps its pause. Any thread.
void set_muted(bool on);
bool muted();

// How the windows scale the picture: whole multiples at the start. Any thread.
void set_scaling(Scaling scaling);
Scaling scaling();
// Switches the scaling between whole multiples and filling the window, remembered in `store`.
void switch_scaling(SettingsStore& store);

enum class Toggle { Nothing, ColourAid, Mute };
// F2 (no Shift, Ctrl or Alt) switches the colour-vision aid, F3 the mute.
Toggle choice_toggle(const KeyEvent& event);
// Switches the choice and remembers its new state in `store`.
void apply_toggle(Toggle toggle, SettingsStore& store);
// What the choice of `toggle` is now, as the window's title tells it after a switch
// ("colour-vision aid on", "sound off"); empty for Toggle::Nothing.
std::string toggle_notice(Toggle toggle);

// How the title's pause of 8 seconds ends: when they are over (the default), or at the
// first key if that comes sooner (`title_pause = key` in the settings, `8s` the default). Any
// thread.
enum class TitlePause { Timed, KeyEnds };
void set_title_pause(TitlePause pause);
TitlePause title_pause();
// Switches the title's pause to the other way and remembers it in `store`.
void switch_title_pause(SettingsStore& store);

// The choices given for one run (the command line's --colour-aid, --no-colour-aid, --mute); a
// choice not given comes from the settings, as the scaling does (`scaling = whole` or `fill`). The
// keys given to the game's keys come from the settings (platform/settings/key_bindings.h).
struct ChoiceOverrides {
    std::optional<bool> colour_aid;
    std::optional<bool> mute;
};
void apply_choices(SettingsStore& store, const ChoiceOverrides& overrides);

// Gives the game's key of settings key `setting` the key named `name`: remembered in `store` and
// in force at once. A key that cannot be given is refused with the line the settings file's
// report would have ("key_turn_left = 8: already one of the game's keys; it is ignored"), and
// nothing changes.
std::optional<std::string> give_own_key(SettingsStore& store, std::string_view setting,
                                        const std::string& name);
// The same for the key that appends `k`, named as the settings name it; a key with no name is
// refused too.
std::optional<std::string> give_own_keystroke(SettingsStore& store, std::string_view setting,
                                              KeyStroke k);
// Takes the own key of settings key `setting` away: its lines removed from `store`, and the key
// it was acts as itself again at once. The line to show when the settings cannot be written.
std::optional<std::string> clear_own_key(SettingsStore& store, std::string_view setting);

}  // namespace riddle
