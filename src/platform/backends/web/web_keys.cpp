// SPDX-License-Identifier: GPL-2.0-or-later
// The page's keydown handler and its on-screen keys hand each press here: it becomes a key
// event, queued through the same key map as on the desktop. Presses, releases and wheel steps on
// the picture come here too, for the game to read as gestures.
#include <emscripten.h>

#include <array>

#include "platform/backends/web/dom_keys.h"
#include "platform/keys/keymap.h"
#include "platform/pointer_queue.h"
#include "platform/settings/player_choices.h"

namespace {

// The `key` and `code` of the press, written by the page as UTF-8 before it calls
// web_key_down (both are short names or single characters).
std::array<char, 32> key_text{};
std::array<char, 32> code_text{};

// What web_key_down reports to the page.
enum : int {
    kQueued = 1,
    kDropped = 2,
    kFullScreenToggle = 4,
    kColourAidToggle = 8,
    kMuteToggle = 16
};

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
// know). The page carries out the toggles, as its buttons do.
EMSCRIPTEN_KEEPALIVE int web_key_down(int shift, int ctrl, int alt) {
    key_text.back() = '\0';
    code_text.back() = '\0';
    const riddle::Modifiers mods{shift != 0, ctrl != 0, alt != 0};
    const auto event = riddle::dom_key_event(key_text.data(), code_text.data(), mods);
    if (!event) return 0;
    if (riddle::is_full_screen_toggle(*event)) return kFullScreenToggle;
    switch (riddle::choice_toggle(*event)) {
        case riddle::Toggle::ColourAid:
            return kColourAidToggle;
        case riddle::Toggle::Mute:
            return kMuteToggle;
        case riddle::Toggle::Nothing:
            break;
    }
    switch (riddle::queue_key(*event)) {
        case riddle::Queued::Yes:
            return kQueued;
        case riddle::Queued::Dropped:
            return kDropped;
        case riddle::Queued::NoCode:
            break;
    }
    return 0;
}

// Queues a pointer event of kind `kind` (PointerKind's order: down, up, cancel, wheel up, wheel
// down) at (x, y) in frame pixels; `reach` as PointerEvent's. Returns 1 when queued.
EMSCRIPTEN_KEEPALIVE int web_pointer(int kind, float x, float y, float reach) {
    if (kind < 0 || kind > static_cast<int>(riddle::PointerKind::WheelDown)) return 0;
    return riddle::pointer_queue().push({static_cast<riddle::PointerKind>(kind), x, y, reach}) ? 1
                                                                                               : 0;
}
}
