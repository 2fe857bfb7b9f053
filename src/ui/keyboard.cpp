// SPDX-License-Identifier: GPL-2.0-or-later
// The key read and the waits built on it.
#include "ui/keyboard.h"

#include <cstddef>
#include <vector>

#include "platform/key_queue.h"
#include "platform/platform.h"
#include "platform/pointer_queue.h"
#include "platform/settings/key_bindings.h"
#include "ui/gestures.h"
#include "ui/help_screen.h"
#include "ui/over_screen.h"
#include "ui/play_clock.h"

namespace riddle {

namespace {

// Empty reads since the last keystroke was read. From the second one on, every empty read is
// an input wait point: the caller has made a whole pass of its loop and found nothing.
int empty_reads = 0;

GestureRecogniser gestures;
// The keys of the last gesture not read yet, from `next_gesture_key` on. A gesture's keys are
// read one after the other, before any key typed meanwhile.
std::vector<KeyStroke> gesture_keys;
std::size_t next_gesture_key = 0;

// Takes the next keystroke: the rest of a gesture's keys, else a key from the queue (as the
// game's key it is bound to, when `bound`), else the keys of the next gesture in the pointer's
// events. A gesture reads the cursor and the face as they are once the game has taken every key
// before it.
bool take_key(KeyStroke& k, bool bound) {
    if (next_gesture_key == gesture_keys.size()) {
        if (key_queue().pop(k)) {
            if (bound) k = bound_key(k);
            return true;
        }
        gesture_keys.clear();
        next_gesture_key = 0;
        PointerEvent event;
        while (gesture_keys.empty() && pointer_queue().pop(event))
            gestures.feed(event, current_flat_view(), gesture_keys);
        if (gesture_keys.empty()) return false;
    }
    k = gesture_keys[next_gesture_key++];
    return true;
}

std::string read_key_as(bool bound) {
    KeyStroke k;
    if (!take_key(k, bound)) {
        if (++empty_reads >= 2) {
            platform().wait_point(WaitKind::Input);
            // The window hidden pauses a scored game in play, as P does.
            if (platform().take_hidden() && play_clock_lent()) show_pause();
        }
        return {};
    }
    empty_reads = 0;
    // F1 shows help over any screen; the screen beneath reads nothing of it.
    if (is_help_key(k)) {
        show_help();
        return {};
    }
    if (k.character != 0 || k.scan == 0) return std::string(1, static_cast<char>(k.character));
    return std::string{'\0', static_cast<char>(k.scan)};
}

}  // namespace

std::string read_key() {
    return read_key_as(true);
}

std::string await_key() {
    for (;;) {
        std::string code = read_key();
        if (!code.empty()) return code;
    }
}

std::string await_typed_key() {
    for (;;) {
        std::string code = read_key_as(false);
        if (!code.empty()) return code;
    }
}

KeyStroke await_any_keystroke() {
    KeyStroke k;
    while (!take_key(k, false)) {
        if (++empty_reads >= 2) {
            platform().wait_point(WaitKind::Input);
            // Already over the game: a hiding meanwhile asks for nothing more.
            platform().take_hidden();
        }
    }
    empty_reads = 0;
    // The rest of a gesture's keys go with it.
    next_gesture_key = gesture_keys.size();
    return k;
}

void await_key_after_flush() {
    while (!read_key().empty()) {
    }
    await_key();
}

}  // namespace riddle
