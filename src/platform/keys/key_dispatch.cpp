// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/keys/key_dispatch.h"

#include "platform/settings/player_choices.h"

namespace riddle {

KeyOutcome dispatch_key(const KeyEvent& event, SettingsStore* store) {
    if (is_full_screen_toggle(event)) return KeyOutcome::FullScreen;
    if (const Toggle toggle = choice_toggle(event); toggle != Toggle::Nothing) {
        if (store != nullptr) apply_toggle(toggle, *store);
        return toggle == Toggle::ColourAid ? KeyOutcome::ColourAid : KeyOutcome::Mute;
    }
    switch (queue_key(event)) {
        case Queued::Yes:
            return KeyOutcome::Queued;
        case Queued::Dropped:
            return KeyOutcome::Dropped;
        case Queued::NoCode:
            break;
    }
    return KeyOutcome::Unknown;
}

}  // namespace riddle
