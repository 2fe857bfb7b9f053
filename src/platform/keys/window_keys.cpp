// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/keys/window_keys.h"

#include "platform/keys/key_dispatch.h"
#include "platform/keys/x_keys.h"

namespace riddle {

WindowKeyAction press_window_key(unsigned long keysym, unsigned int state, SettingsStore& store,
                                 GlutPlatform& backend) {
    const std::optional<KeyEvent> event = x_key_event(keysym, state);
    if (!event) return WindowKeyAction::Nothing;
    switch (dispatch_key(*event, &store)) {
        case KeyOutcome::FullScreen:
            return WindowKeyAction::ToggleFullScreen;
        case KeyOutcome::ColourAid:
            return WindowKeyAction::ShowInNewPalette;
        case KeyOutcome::Queued:
            backend.input_arrived();
            break;
        case KeyOutcome::Mute:
        case KeyOutcome::Dropped:
        case KeyOutcome::Unknown:
            break;
    }
    return WindowKeyAction::Nothing;
}

}  // namespace riddle
