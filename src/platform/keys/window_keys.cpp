// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/keys/window_keys.h"

#include "platform/keys/x_keys.h"
#include "platform/settings/player_choices.h"

namespace riddle {

WindowKeyAction press_window_key(unsigned long keysym, unsigned int state, SettingsStore& store,
                                 GlutPlatform& backend) {
    const std::optional<KeyEvent> event = x_key_event(keysym, state);
    if (!event) return WindowKeyAction::Nothing;
    if (is_full_screen_toggle(*event)) return WindowKeyAction::ToggleFullScreen;
    if (const Toggle toggle = choice_toggle(*event); toggle != Toggle::Nothing) {
        apply_toggle(toggle, store);
        return toggle == Toggle::ColourAid ? WindowKeyAction::ShowInNewPalette
                                           : WindowKeyAction::Nothing;
    }
    if (queue_key(*event) == Queued::Yes) backend.input_arrived();
    return WindowKeyAction::Nothing;
}

}  // namespace riddle
