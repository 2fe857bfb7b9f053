// SPDX-License-Identifier: GPL-2.0-or-later
// The page's keydown handler and its on-screen keys hand each press here: it becomes a key
// event, queued through the same key map as on the desktop. Presses, releases and wheel steps on
// the picture come here too, for the game to read as gestures.
#include <emscripten.h>

#include <array>

#include "platform/backends/web/dom_keys.h"
#include "platform/backends/web/page_constants.h"
#include "platform/keys/key_dispatch.h"
#include "platform/pointer_queue.h"

namespace {

// The `key` and `code` of the press, written by the page as UTF-8 before it calls
// web_key_down (both are short names or single characters).
std::array<char, 32> key_text{};
std::array<char, 32> code_text{};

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
    switch (riddle::dispatch_key(*event, nullptr)) {
        case riddle::KeyOutcome::FullScreen:
            return riddle::page::kFullScreenToggle;
        case riddle::KeyOutcome::ColourAid:
            return riddle::page::kColourAidToggle;
        case riddle::KeyOutcome::Mute:
            return riddle::page::kMuteToggle;
        case riddle::KeyOutcome::Queued:
            return riddle::page::kQueued;
        case riddle::KeyOutcome::Dropped:
            return riddle::page::kDropped;
        case riddle::KeyOutcome::Unknown:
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
