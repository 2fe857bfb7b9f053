// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/settings/player_choices.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/frame.h"
#include "platform/keys/key_names.h"
#include "platform/settings/key_bindings.h"

namespace riddle {

namespace {

std::atomic<bool> mute_on{false};
std::atomic<TitlePause> title_pause_way{TitlePause::Timed};

constexpr std::string_view kTimedValue = "8s";
constexpr std::string_view kKeyEndsValue = "key";

std::atomic<Scaling> scaling_now{Scaling::Whole};

constexpr std::string_view kWholeValue = "whole";
constexpr std::string_view kFillValue = "fill";

// How many edits away a known key may be to be named as the one meant.
constexpr std::size_t kNearEdits = 3;

}  // namespace

void set_muted(bool on) {
    mute_on = on;
}

bool muted() {
    return mute_on;
}

void set_title_pause(TitlePause pause) {
    title_pause_way = pause;
}

TitlePause title_pause() {
    return title_pause_way;
}

void switch_title_pause(SettingsStore& store) {
    const TitlePause other =
        title_pause() == TitlePause::Timed ? TitlePause::KeyEnds : TitlePause::Timed;
    set_title_pause(other);
    store.set(kTitlePauseKey, other == TitlePause::KeyEnds ? kKeyEndsValue : kTimedValue);
}

void set_scaling(Scaling scaling) {
    scaling_now = scaling;
}

Scaling scaling() {
    return scaling_now;
}

void switch_scaling(SettingsStore& store) {
    const Scaling next = scaling() == Scaling::Whole ? Scaling::Fill : Scaling::Whole;
    set_scaling(next);
    store.set(kScalingKey, next == Scaling::Fill ? kFillValue : kWholeValue);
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

std::string toggle_notice(Toggle toggle) {
    if (toggle == Toggle::ColourAid)
        return colour_aid() ? "colour-vision aid on" : "colour-vision aid off";
    if (toggle == Toggle::Mute) return muted() ? "sound off" : "sound on";
    return {};
}

namespace {

// Edits (insertions, deletions, changes) from `a` to `b`.
std::size_t edit_distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::vector<std::string_view> known_keys() {
    std::vector<std::string_view> keys = {kColourAidKey, kMuteKey, kTitlePauseKey, kScalingKey};
    for (const BindableKey& bindable : kBindableKeys) keys.push_back(bindable.setting);
    return keys;
}

// A key the game does not know is kept in the file (another version's), but likely misspelt:
// the nearest known key, when it is a few edits away, is named.
void report_unknown_keys(SettingsStore& store) {
    const std::vector<std::string_view> known = known_keys();
    for (const std::string& key : store.keys()) {
        if (std::find(known.begin(), known.end(), key) != known.end()) continue;
        std::string_view nearest;
        std::size_t distance = kNearEdits + 1;
        for (const std::string_view candidate : known) {
            const std::size_t d = edit_distance(key, candidate);
            if (d < distance) {
                distance = d;
                nearest = candidate;
            }
        }
        store.report_in_file(
            key + " is not a setting" +
            (nearest.empty() ? "" : " (did you mean " + std::string(nearest) + "?)") +
            "; it is ignored");
    }
}

// The bindings the settings in `store` give.
std::vector<KeyBinding> stored_bindings(const SettingsStore& store,
                                        std::vector<std::string>& problems) {
    return read_key_bindings([&store](std::string_view key) { return store.get(key); }, problems);
}

// The title's pause as the settings give it; a value that is neither way is reported.
TitlePause read_title_pause(SettingsStore& store) {
    const std::optional<std::string> value = store.get(kTitlePauseKey);
    if (!value || *value == kTimedValue) return TitlePause::Timed;
    if (*value == kKeyEndsValue) return TitlePause::KeyEnds;
    store.report_in_file(std::string(kTitlePauseKey) + " = " + *value + " is neither " +
                         std::string(kTimedValue) + " nor " + std::string(kKeyEndsValue) + "; " +
                         std::string(kTimedValue) + " is used");
    return TitlePause::Timed;
}

Scaling scaling_of(SettingsStore& store) {
    const std::optional<std::string> value = store.get(kScalingKey);
    if (!value || *value == kWholeValue) return Scaling::Whole;
    if (*value == kFillValue) return Scaling::Fill;
    store.report_in_file(std::string(kScalingKey) + " = " + *value +
                         " is neither whole nor fill; whole is used");
    return Scaling::Whole;
}

}  // namespace

void apply_choices(SettingsStore& store, const ChoiceOverrides& overrides) {
    set_colour_aid(overrides.colour_aid.value_or(store.flag(kColourAidKey, false)));
    set_muted(overrides.mute.value_or(store.flag(kMuteKey, false)));
    set_title_pause(read_title_pause(store));
    set_scaling(scaling_of(store));
    std::vector<std::string> problems;
    set_key_bindings(stored_bindings(store, problems));
    for (const std::string& problem : problems) store.report_in_file(problem);
    report_unknown_keys(store);
}

std::optional<std::string> give_own_key(SettingsStore& store, std::string_view setting,
                                        const std::string& name) {
    const auto lookup = [&](bool given) {
        return [&, given](std::string_view key) {
            return given && key == setting ? std::optional<std::string>(name) : store.get(key);
        };
    };
    std::vector<std::string> before;
    read_key_bindings(lookup(false), before);
    std::vector<std::string> problems;
    std::vector<KeyBinding> bindings = read_key_bindings(lookup(true), problems);
    const std::string line = std::string(setting) + " = " + name + ": ";
    for (const std::string& problem : problems)
        if (problem.compare(0, line.size(), line) == 0) return problem;
    // The key taken from a later key of the table: that one would lose it.
    for (const std::string& problem : problems)
        if (std::find(before.begin(), before.end(), problem) == before.end())
            return line + "already given to another key; it is ignored";
    set_key_bindings(std::move(bindings));
    if (!store.set(setting, name))
        return line + "given for this run; the settings file cannot be written";
    return std::nullopt;
}

std::optional<std::string> give_own_keystroke(SettingsStore& store, std::string_view setting,
                                              KeyStroke k) {
    const std::optional<std::string> name = key_stroke_name(k);
    if (!name) return std::string(setting) + ": that key has no name; it is ignored";
    return give_own_key(store, setting, *name);
}

std::optional<std::string> clear_own_key(SettingsStore& store, std::string_view setting) {
    const bool written = store.remove(setting);
    std::vector<std::string> problems;
    set_key_bindings(stored_bindings(store, problems));
    if (!written)
        return std::string(setting) + ": cleared for this run; the settings file cannot be written";
    return std::nullopt;
}

}  // namespace riddle
