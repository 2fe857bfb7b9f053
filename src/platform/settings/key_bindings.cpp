// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/settings/key_bindings.h"

#include <algorithm>
#include <cstdint>

#include "platform/keys/key_names.h"

namespace riddle {

namespace {

std::vector<KeyBinding> bindings_in_force;

constexpr std::uint8_t kF1Scan = 59;

bool same(KeyStroke a, KeyStroke b) {
    return a.character == b.character && a.scan == b.scan;
}

// F1, F2 and F3 with no Shift, Ctrl or Alt: help, the aid and the sound.
bool is_window_key(KeyStroke k) {
    return k.character == 0 && k.scan >= kF1Scan && k.scan <= kF1Scan + 2;
}

}  // namespace

std::vector<KeyBinding> read_key_bindings(
    const std::function<std::optional<std::string>(std::string_view)>& setting,
    std::vector<std::string>& problems) {
    std::vector<KeyBinding> bindings;
    for (const BindableKey& bindable : kBindableKeys) {
        const std::optional<std::string> name = setting(bindable.setting);
        if (!name) continue;
        const std::string line = std::string(bindable.setting) + " = " + *name + ": ";
        const std::optional<KeyStroke> from = parse_key_name(*name);
        if (!from) {
            problems.push_back(line +
                               "no such key (names as in riddle-replay scripts); it is ignored");
            continue;
        }
        if (is_window_key(*from)) {
            problems.push_back(
                line + "F1, F2 and F3 are kept for help, the aid and the sound; it is ignored");
            continue;
        }
        bool taken = false;
        for (const BindableKey& own : kBindableKeys)
            taken = taken || same(*from, *parse_key_name(own.name));
        for (const std::string_view own : kOtherOwnKeys)
            taken = taken || same(*from, *parse_key_name(own));
        if (taken) {
            problems.push_back(line + "already one of the game's keys; it is ignored");
            continue;
        }
        for (const KeyBinding& earlier : bindings) taken = taken || same(*from, earlier.from);
        if (taken) {
            problems.push_back(line + "already given to another key; it is ignored");
            continue;
        }
        bindings.push_back({*from, *parse_key_name(bindable.name), *name});
    }
    return bindings;
}

void set_key_bindings(std::vector<KeyBinding> bindings) {
    bindings_in_force = std::move(bindings);
}

const std::vector<KeyBinding>& key_bindings() {
    return bindings_in_force;
}

std::string what_it_does(const BindableKey& bindable) {
    std::string text(bindable.setting.substr(bindable.setting.find('_') + 1));
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

bool is_own_key(KeyStroke k) {
    return std::any_of(bindings_in_force.begin(), bindings_in_force.end(),
                       [k](const KeyBinding& binding) { return same(k, binding.from); });
}

std::string own_key(const BindableKey& bindable) {
    const KeyStroke game_key = *parse_key_name(bindable.name);
    for (const KeyBinding& binding : bindings_in_force)
        if (same(binding.to, game_key)) return binding.name;
    return {};
}

bool is_help_key(KeyStroke k) {
    return k.character == 0 && k.scan == kF1Scan;
}

KeyStroke bound_key(KeyStroke k) {
    for (const KeyBinding& binding : bindings_in_force)
        if (same(k, binding.from)) return binding.to;
    return k;
}

}  // namespace riddle
