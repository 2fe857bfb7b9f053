// SPDX-License-Identifier: GPL-2.0-or-later
// The player's choices that the backends carry out themselves, on every screen: the
// colour-vision aid (the palette frames are shown in, platform/frame.h) and the mute of the
// tone. F2 and F3 switch them in the windows; they never reach the game's key queue. Both are
// remembered in the settings store.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/keys/keymap.h"
#include "platform/settings/settings.h"

namespace riddle {

// Whether the tone is muted; off at the start. A muted tone keeps its pause. Any thread.
void set_muted(bool on);
bool muted();

enum class Toggle { Nothing, ColourAid, Mute };
// F2 (no Shift, Ctrl or Alt) switches the colour-vision aid, F3 the mute.
Toggle choice_toggle(const KeyEvent& event);
// Switches the choice and remembers its new state in `store`.
void apply_toggle(Toggle toggle, SettingsStore& store);

// The choices given for one run (the command line's --colour-aid, --no-colour-aid, --mute); a
// choice not given comes from the settings. The keys given to the game's keys come from the
// settings (platform/key_bindings.h).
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

}  // namespace riddle
