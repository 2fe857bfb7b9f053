// SPDX-License-Identifier: GPL-2.0-or-later
// F2 and F3, the choices they switch and remember, and the palette the frame is shown in.
#include "platform/settings/player_choices.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "platform/frame.h"
#include "platform/keys/key_names.h"
#include "platform/settings/key_bindings.h"

namespace riddle {
namespace {

TEST(PlayerChoices, F2AndF3AloneSwitchAndAreRemembered) {
    const std::vector<std::pair<KeyEvent, Toggle>> keys = {
        {{Key::F2, 0, {}}, Toggle::ColourAid},
        {{Key::F3, 0, {}}, Toggle::Mute},
        {{Key::F2, 0, {true, false, false}}, Toggle::Nothing},
        {{Key::F3, 0, {false, false, true}}, Toggle::Nothing},
        {{Key::F1, 0, {}}, Toggle::Nothing},
        {{Key::Character, U'2', {}}, Toggle::Nothing},
    };
    for (const auto& [event, toggle] : keys)
        EXPECT_EQ(choice_toggle(event), toggle) << static_cast<int>(event.key);

    SettingsStore store({}, nullptr);
    apply_choices(store, {});
    EXPECT_FALSE(colour_aid());
    EXPECT_FALSE(muted());
    apply_toggle(Toggle::ColourAid, store);
    apply_toggle(Toggle::Mute, store);
    EXPECT_TRUE(colour_aid());
    EXPECT_TRUE(muted());
    EXPECT_EQ(store.get(kColourAidKey), "on");
    EXPECT_EQ(store.get(kMuteKey), "on");
    apply_toggle(Toggle::Mute, store);
    EXPECT_EQ(store.get(kMuteKey), "off");

    // The command line's choices win over the settings for the run, and are not stored.
    apply_choices(store, {false, true});
    EXPECT_FALSE(colour_aid());
    EXPECT_TRUE(muted());
    EXPECT_EQ(store.get(kColourAidKey), "on");
    EXPECT_EQ(store.get(kMuteKey), "off");
    apply_choices(store, {});
    EXPECT_TRUE(colour_aid());
    EXPECT_FALSE(muted());
    set_colour_aid(false);
}

// The scaling: whole multiples unless the settings say fill; a value that is neither is reported
// once and gives whole multiples; switching it writes its line.
TEST(PlayerChoices, TheScalingComesFromTheSettingsAndSwitches) {
    struct Case {
        std::optional<std::string> value;
        Scaling scaling;
        bool reported;
    };
    const Case cases[] = {{std::nullopt, Scaling::Whole, false},
                          {"whole", Scaling::Whole, false},
                          {"fill", Scaling::Fill, false},
                          {"Fill", Scaling::Whole, true},
                          {"2", Scaling::Whole, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.value_or("(none)"));
        std::ostringstream report;
        SettingsStore store({}, &report);
        if (c.value) {
            ASSERT_TRUE(store.set(kScalingKey, *c.value));
        }
        set_scaling(c.scaling == Scaling::Whole ? Scaling::Fill : Scaling::Whole);
        apply_choices(store, {});
        EXPECT_EQ(scaling(), c.scaling);
        EXPECT_EQ(report.str(), c.reported ? "twisting-riddle: : scaling = " + *c.value +
                                                 " is neither whole nor fill; whole is used\n"
                                           : "");
    }
    SettingsStore store({}, nullptr);
    apply_choices(store, {});
    switch_scaling(store);
    EXPECT_EQ(scaling(), Scaling::Fill);
    EXPECT_EQ(store.get(kScalingKey), "fill");
    switch_scaling(store);
    EXPECT_EQ(scaling(), Scaling::Whole);
    EXPECT_EQ(store.get(kScalingKey), "whole");
}

// A key given on the options screen: in force at once and remembered; a key that cannot be
// given is refused with the settings file's line and changes nothing.
TEST(PlayerChoices, AnOwnKeyIsGivenOrRefusedWithTheFilesLine) {
    SettingsStore store({}, nullptr);
    ASSERT_TRUE(store.set("key_down", "x"));
    apply_choices(store, {});
    EXPECT_EQ(give_own_key(store, "key_turn_left", "j"), std::nullopt);
    EXPECT_EQ(store.get("key_turn_left"), "j");
    EXPECT_EQ(bound_key(*parse_key_name("j")).character, '4');

    struct Refused {
        std::string_view setting;
        std::string name;
        std::string line;
    };
    const std::vector<Refused> refused = {
        {"key_turn_right", "8",
         "key_turn_right = 8: already one of the game's keys; it is ignored"},
        {"key_turn_right", "F2",
         "key_turn_right = F2: F1, F2 and F3 are kept for help, the aid and the sound; it is "
         "ignored"},
        {"key_turn_right", "j", "key_turn_right = j: already given to another key; it is ignored"},
        // Taken from a key later in the table, which would lose it.
        {"key_up", "x", "key_up = x: already given to another key; it is ignored"},
    };
    for (const Refused& r : refused) EXPECT_EQ(give_own_key(store, r.setting, r.name), r.line);
    EXPECT_EQ(store.get("key_turn_right"), std::nullopt);
    EXPECT_EQ(store.get("key_up"), std::nullopt);
    EXPECT_EQ(bound_key(*parse_key_name("x")).scan, 80);
    // Given again, the key replaces the earlier one.
    EXPECT_EQ(give_own_key(store, "key_turn_left", "k"), std::nullopt);
    EXPECT_EQ(bound_key(*parse_key_name("j")).character, 'j');
    EXPECT_EQ(bound_key(*parse_key_name("k")).character, '4');
    // A typed key is given by its name; a key with none is refused.
    EXPECT_EQ(give_own_keystroke(store, "key_turn_right", *parse_key_name("shift+Tab")),
              std::nullopt);
    EXPECT_EQ(store.get("key_turn_right"), "shift+Tab");
    EXPECT_EQ(give_own_keystroke(store, "key_up", {0, 0}),
              "key_up: that key has no name; it is ignored");
    // Cleared, the key acts as itself again and the setting is gone.
    EXPECT_EQ(clear_own_key(store, "key_turn_left"), std::nullopt);
    EXPECT_EQ(store.get("key_turn_left"), std::nullopt);
    EXPECT_EQ(bound_key(*parse_key_name("k")).character, 'k');
    EXPECT_EQ(bound_key(*parse_key_name("x")).scan, 80);
    set_key_bindings({});
}

TEST(PlayerChoices, TheAidChangesTheSixFaceColoursOnly) {
    std::array<std::uint8_t, 16> indices{};
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<std::uint8_t>(i);
    std::array<std::uint8_t, 16 * 3> plain{};
    std::array<std::uint8_t, 16 * 3> aided{};
    palette_to_pixels(indices, kRgbBytes, plain.data());
    set_colour_aid(true);
    palette_to_pixels(indices, kRgbBytes, aided.data());
    set_colour_aid(false);
    for (std::size_t i = 0; i < 16; ++i) {
        const bool same =
            std::equal(plain.begin() + 3 * i, plain.begin() + 3 * i + 3, aided.begin() + 3 * i);
        EXPECT_EQ(same, i == 0 || i > 6) << i;
        EXPECT_EQ(plain[3 * i], kPalette[i].r) << i;
        EXPECT_EQ(aided[3 * i + 2], kColourAidPalette[i].b) << i;
    }
}

}  // namespace
}  // namespace riddle
