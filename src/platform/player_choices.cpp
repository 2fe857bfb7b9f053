// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/player_choices.h"

#include <atomic>
#include <string>
#include <vector>

#include "platform/frame.h"
#include "platform/key_bindings.h"

namespace riddle {

namespace {

std::atomic<bool> mute_on{false};

}  // namespace

void set_muted(bool on) {
    mute_on = on;
}

bool muted() {
    return mute_on;
}

Toggle choice_toggle(const KeyEvent& event) {
    if (event.mods.shift || event.mods.ctrl || event.mods.alt) return Toggle::Nothing;
    if (event.key == Key::F2) return Toggle::ColourAid;
    if (event.key == Key::F3) return Toggle::Mute;
    return Toggle::Nothing;
}

void apply_toggle(Toggle toggle, SettingsStore& store) {
    if (toggle == Toggle::ColourAid) {
        set_colour_aid(!colour_aid());
        store.set_flag(kColourAidKey, colour_aid());
    } else if (toggle == Toggle::Mute) {
        set_muted(!muted());
        store.set_flag(kMuteKey, muted());
    }
}

void apply_choices(SettingsStore& store, const ChoiceOverrides& overrides) {
    set_colour_aid(overrides.colour_aid.value_or(store.flag(kColourAidKey, false)));
    set_muted(overrides.mute.value_or(store.flag(kMuteKey, false)));
    std::vector<std::string> problems;
    set_key_bindings(
        read_key_bindings([&store](std::string_view key) { return store.get(key); }, problems));
    for (const std::string& problem : problems) store.report("settings: " + problem);
}

}  // namespace riddle
