// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/keys/window_keys.h"

#include "platform/keys/key_dispatch.h"
#include "platform/keys/x_keys.h"
#include "platform/local_clock.h"
#include "platform/settings/player_choices.h"

namespace riddle {

WindowKeyAction press_window_key(unsigned long keysym, unsigned int state, SettingsStore& store,
                                 DesktopPlatform& backend, TitleClock& title) {
    const std::optional<KeyEvent> event = x_key_event(keysym, state);
    if (!event) return WindowKeyAction::Nothing;
    switch (dispatch_key(*event, &store)) {
        case KeyOutcome::FullScreen:
            return WindowKeyAction::ToggleFullScreen;
        case KeyOutcome::ColourAid:
            title.show_notice(toggle_notice(Toggle::ColourAid), steady_ms());
            return WindowKeyAction::ShowInNewPalette;
        case KeyOutcome::Mute:
            title.show_notice(toggle_notice(Toggle::Mute), steady_ms());
            break;
        case KeyOutcome::Queued:
            backend.input_arrived();
            break;
        case KeyOutcome::Dropped:
        case KeyOutcome::Unknown:
            break;
    }
    return WindowKeyAction::Nothing;
}

}  // namespace riddle
