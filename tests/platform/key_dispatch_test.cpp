// SPDX-License-Identifier: GPL-2.0-or-later
// What a key pressed in a window does on every backend: the full-screen switch and the choice
// keys never reach the key queue; the choices are remembered only where a store is given.
#include "platform/keys/key_dispatch.h"

#include <gtest/gtest.h>

#include "platform/frame.h"
#include "platform/key_queue.h"
#include "platform/settings/player_choices.h"
#include "support/fixture.h"

namespace riddle {
namespace {

using KeyDispatch = HeadlessTest;

// Empties the key queue; returns how many keystrokes it held.
int drain() {
    int count = 0;
    for (KeyStroke stroke; key_queue().pop(stroke);) ++count;
    return count;
}

TEST_F(KeyDispatch, TheWindowsKeysAreReportedAndTheRestQueued) {
    const Modifiers none, alt{.alt = true}, shift{.shift = true};
    const struct {
        KeyEvent event;
        KeyOutcome outcome;
        int queued;
    } cases[] = {
        {{Key::Enter, 0, alt}, KeyOutcome::FullScreen, 0},
        {{Key::F2, 0, none}, KeyOutcome::ColourAid, 0},
        {{Key::F3, 0, none}, KeyOutcome::Mute, 0},
        {{Key::F2, 0, shift}, KeyOutcome::Queued, 1},  // Shift+F2 is the game's
        {{Key::Character, U'8', none}, KeyOutcome::Queued, 1},
        {{Key::Character, U'8', {.ctrl = true}}, KeyOutcome::Unknown, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dispatch_key(c.event, nullptr), c.outcome) << static_cast<int>(c.event.key);
        EXPECT_EQ(drain(), c.queued) << static_cast<int>(c.event.key);
    }
}

TEST_F(KeyDispatch, AChoiceKeySwitchesAndIsRememberedOnlyWithAStore) {
    SettingsStore store({}, nullptr);
    apply_choices(store, {});
    EXPECT_EQ(dispatch_key({Key::F2, 0, {}}, nullptr), KeyOutcome::ColourAid);
    EXPECT_FALSE(colour_aid());
    EXPECT_EQ(dispatch_key({Key::F2, 0, {}}, &store), KeyOutcome::ColourAid);
    EXPECT_TRUE(colour_aid());
    EXPECT_EQ(store.get(kColourAidKey), "on");
    EXPECT_EQ(dispatch_key({Key::F3, 0, {}}, &store), KeyOutcome::Mute);
    EXPECT_TRUE(muted());
    EXPECT_EQ(store.get(kMuteKey), "on");
    apply_toggle(Toggle::ColourAid, store);
    apply_toggle(Toggle::Mute, store);
}

TEST_F(KeyDispatch, AKeyThatFindsTheQueueFullIsDropped) {
    const KeyEvent eight{Key::Character, U'8', {}};
    int queued = 0;
    while (dispatch_key(eight, nullptr) == KeyOutcome::Queued) ++queued;
    EXPECT_GT(queued, 0);
    EXPECT_EQ(dispatch_key(eight, nullptr), KeyOutcome::Dropped);
    EXPECT_EQ(drain(), queued);
}

}  // namespace
}  // namespace riddle
