// SPDX-License-Identifier: GPL-2.0-or-later
// The page's settings: its one settings text, kept in the browser's storage, read and changed by
// the same code as the desktop's settings file. The page's own panels (the bar's "Colour-vision
// aid" and "Sound", the Keys panel) ask here for what to show and change the settings here; the
// page keeps the text and shows its panels again after each change, the options screen's too.
#include <emscripten.h>

#include <cstddef>
#include <iostream>
#include <string>
#include <utility>
#include <vector>
#include "platform/frame.h"
#include "platform/settings/player_choices.h"

#include "platform/backends/web/page.h"
#include "platform/backends/web/web_platform.h"
#include "platform/frame.h"
#include "platform/settings/key_bindings.h"
#include "platform/settings/player_choices.h"
#include "platform/settings/settings.h"

namespace riddle {

namespace {

// The page's settings text as it stands in the browser's storage.
std::string stored_text() {
    std::vector<char> text(1);
    for (;;) {
        const int size = page_settings_text(text.data(), static_cast<int>(text.size()));
        if (static_cast<std::size_t>(size) <= text.size()) return text.data();
        text.resize(static_cast<std::size_t>(size));
    }
}

bool store_text(const std::string& text, std::string& error) {
    if (page_store_settings(text.c_str()) != 0) return true;
    error = "cannot keep the settings in the browser's storage; they last for this visit";
    return false;
}

// A line for the page to show, kept until the next call.
const char* shown(std::string text) {
    static std::string line;
    line = std::move(text);
    return line.c_str();
}

const BindableKey* bindable(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= kBindableKeys.size()) return nullptr;
    return &kBindableKeys[static_cast<std::size_t>(index)];
}

}  // namespace

void WebPlatform::load_settings() {
    static SettingsStore store(stored_text(), "settings", store_text, &std::cerr);
    apply_choices(store, {});
    set_run_settings(&store);
    page_show_settings();
}

}  // namespace riddle

using riddle::run_settings;

extern "C" {

// The bar's buttons: 0 switches the colour-vision aid, 1 the sound, as F2 and F3 do.
EMSCRIPTEN_KEEPALIVE void web_toggle_choice(int which) {
    riddle::apply_toggle(which == 0 ? riddle::Toggle::ColourAid : riddle::Toggle::Mute,
                         run_settings());
}

// 1 when the colour-vision aid (0) or the mute (1) is on.
EMSCRIPTEN_KEEPALIVE int web_choice_on(int which) {
    return (which == 0 ? riddle::colour_aid() : riddle::muted()) ? 1 : 0;
}

// The game's keys that take a key of one's own, in the Keys panel's order.
EMSCRIPTEN_KEEPALIVE int web_bindable_count() {
    return static_cast<int>(riddle::kBindableKeys.size());
}

// Its key in the settings ("key_turn_left"), or "" past the last.
EMSCRIPTEN_KEEPALIVE const char* web_bindable_setting(int index) {
    const riddle::BindableKey* key = riddle::bindable(index);
    return riddle::shown(key ? std::string(key->setting) : std::string());
}

// The game's key and what it does ("4: turn left"), or "".
EMSCRIPTEN_KEEPALIVE const char* web_bindable_label(int index) {
    const riddle::BindableKey* key = riddle::bindable(index);
    return riddle::shown(key ? std::string(key->name) + ": " + riddle::what_it_does(*key)
                             : std::string());
}

// The key of one's own in force for it, named as the settings name it, or "".
EMSCRIPTEN_KEEPALIVE const char* web_own_key(int index) {
    const riddle::BindableKey* key = riddle::bindable(index);
    return riddle::shown(key ? riddle::own_key(*key) : std::string());
}

// Takes its key of one's own away; the line to show ("" when the settings were kept).
EMSCRIPTEN_KEEPALIVE const char* web_clear_own_key(int index) {
    const riddle::BindableKey* key = riddle::bindable(index);
    if (!key) return riddle::shown({});
    return riddle::shown(riddle::clear_own_key(run_settings(), key->setting).value_or(""));
}
}
