// SPDX-License-Identifier: GPL-2.0-or-later
// The page's keydown handler and its on-screen keys hand each press here: it becomes a key
// event, queued through the same key map as on the desktop (a key of one's own reads as its
// game's key when the game takes it). Presses, releases and wheel steps on the picture come here
// too, for the game to read as gestures. The Keys panel hands here the key to give.
#include <emscripten.h>

#include <array>
#include <cstddef>
#include <string>

#include "platform/backends/web/dom_keys.h"
#include "platform/backends/web/page_constants.h"
#include "platform/keys/key_dispatch.h"
#include "platform/keys/keymap.h"
#include "platform/pointer_queue.h"
#include "platform/settings/key_bindings.h"
#include "platform/settings/player_choices.h"
#include "platform/settings/settings.h"

namespace {

// The `key` and `code` of the press, written by the page as UTF-8 before it calls
// web_key_down (both are short names or single characters).
std::array<char, 32> key_text{};
std::array<char, 32> code_text{};

// The key event of the press in key_text and code_text, or none.
std::optional<riddle::KeyEvent> pressed(int shift, int ctrl, int alt) {
    key_text.back() = '\0';
    code_text.back() = '\0';
    const riddle::Modifiers mods{shift != 0, ctrl != 0, alt != 0};
    return riddle::dom_key_event(key_text.data(), code_text.data(), mods);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* web_key_text() {
    return key_text.data();
}

EMSCRIPTEN_KEEPALIVE char* web_code_text() {
    return code_text.data();
}

// Queues the keystroke of the press; returns kQueued, kDropped (the queue was full),
// kFullScreenToggle, kColourAidToggle (F2), kMuteToggle (F3) or 0 (a key the game does not
// know), with kOwnKey added for a key of one's own (the browser must not take it). The page
// carries out the toggles, as its buttons do.
EMSCRIPTEN_KEEPALIVE int web_key_down(int shift, int ctrl, int alt) {
    const auto event = pressed(shift, ctrl, alt);
    if (!event) return 0;
    const auto stroke = riddle::bios_code(*event);
    const int own = stroke && riddle::is_own_key(*stroke) ? riddle::page::kOwnKey : 0;
    switch (riddle::dispatch_key(*event, nullptr)) {
        case riddle::KeyOutcome::FullScreen:
            return riddle::page::kFullScreenToggle;
        case riddle::KeyOutcome::ColourAid:
            return riddle::page::kColourAidToggle;
        case riddle::KeyOutcome::Mute:
            return riddle::page::kMuteToggle;
        case riddle::KeyOutcome::Queued:
            return riddle::page::kQueued | own;
        case riddle::KeyOutcome::Dropped:
            return riddle::page::kDropped | own;
        case riddle::KeyOutcome::Unknown:
            break;
    }
    return 0;
}

// Gives the press in key_text and code_text to the game's key of settings key number `index`
// (the Keys panel's order, web_bindable_setting's), as the options screen gives a typed key;
// returns the line of refusal, or "" when it was given.
EMSCRIPTEN_KEEPALIVE const char* web_give_pressed_key(int index, int shift, int ctrl, int alt) {
    static std::string line;
    line.clear();
    if (index < 0 || static_cast<std::size_t>(index) >= riddle::kBindableKeys.size())
        return line.c_str();
    const std::string_view setting = riddle::kBindableKeys[static_cast<std::size_t>(index)].setting;
    const auto event = pressed(shift, ctrl, alt);
    const auto stroke = event ? riddle::bios_code(*event) : std::nullopt;
    const auto refused = riddle::give_own_keystroke(riddle::run_settings(), setting,
                                                    stroke.value_or(riddle::KeyStroke{0, 0}));
    line = refused.value_or("");
    return line.c_str();
}

// Queues a pointer event of kind `kind` (PointerKind's order: down, up, cancel, wheel up, wheel
// down) at (x, y) in frame pixels; `reach` as PointerEvent's. Returns 1 when queued.
EMSCRIPTEN_KEEPALIVE int web_pointer(int kind, float x, float y, float reach) {
    if (kind < 0 || kind > static_cast<int>(riddle::PointerKind::WheelDown)) return 0;
    return riddle::pointer_queue().push({static_cast<riddle::PointerKind>(kind), x, y, reach}) ? 1
                                                                                               : 0;
}
}
