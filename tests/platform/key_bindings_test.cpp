// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/settings/key_bindings.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/keys/key_names.h"

namespace riddle {
namespace {

struct Read {
    std::vector<KeyBinding> bindings;
    std::vector<std::string> problems;
};

Read read(const std::map<std::string, std::string, std::less<>>& settings) {
    Read r;
    r.bindings = read_key_bindings(
        [&](std::string_view key) -> std::optional<std::string> {
            const auto found = settings.find(key);
            if (found == settings.end()) return std::nullopt;
            return found->second;
        },
        r.problems);
    return r;
}

bool same(KeyStroke a, std::string_view name) {
    const KeyStroke b = *parse_key_name(name);
    return a.character == b.character && a.scan == b.scan;
}

// The key typed on the options screen is named as the settings name it: the name reads back as
// the same keystroke.
TEST(KeyBindings, AKeystrokeIsNamedAsTheSettingsReadIt) {
    for (const auto& [typed, name] : {std::pair{"j", "j"},
                                      {"shift+j", "J"},
                                      {"space", "space"},
                                      {"f5", "F5"},
                                      {"pgdn", "Pgdn"},
                                      {"shift+Tab", "shift+Tab"},
                                      {"alt+x", "alt+x"},
                                      {"ctrl+Left", "ctrl+Left"}}) {
        const KeyStroke k = *parse_key_name(typed);
        const auto named = key_stroke_name(k);
        ASSERT_TRUE(named) << typed;
        EXPECT_EQ(*named, name) << typed;
        EXPECT_TRUE(same(*parse_key_name(*named), typed)) << typed;
    }
    EXPECT_EQ(key_stroke_name({0, 0}), std::nullopt);
}

TEST(KeyBindings, EachGameKeyTakesOneMoreKeyByItsName) {
    const Read r = read({{"key_turn_left", "j"},
                         {"key_up", "F5"},
                         {"key_enter", "space"},
                         {"key_esc", "shift+Tab"},
                         {"key_undo", "u"},
                         {"key_redo", "ctrl+R"},
                         {"colour_aid", "on"}});
    EXPECT_TRUE(r.problems.empty());
    ASSERT_EQ(r.bindings.size(), 6u);
    set_key_bindings(r.bindings);
    for (const auto& [from, to] : {std::pair{"j", "4"},
                                   {"F5", "Up"},
                                   {"space", "Enter"},
                                   {"shift+Tab", "Esc"},
                                   {"u", "Backspace"},
                                   {"ctrl+R", "ctrl+Y"},
                                   {"k", "k"},
                                   {"4", "4"},
                                   {"Up", "Up"}})
        EXPECT_TRUE(same(bound_key(*parse_key_name(from)), to)) << from << " -> " << to;
    set_key_bindings({});
    EXPECT_TRUE(same(bound_key(*parse_key_name("j")), "j"));
}

TEST(KeyBindings, AKeyThatCannotBeUsedIsReportedInOneLineAndIgnored) {
    const Read r = read({{"key_up", "8"},
                         {"key_down", "nonsense"},
                         {"key_left", "Esc"},
                         {"key_right", "j"},
                         {"key_turn_up", "j"},
                         {"key_next_face", "alt+F2"},
                         {"key_turn_down", "F1"},
                         {"key_enter", "F2"},
                         {"key_esc", "F3"},
                         {"key_previous_face", "shift+F1"},
                         {"key_undo", "ctrl+Z"},
                         {"key_redo", "Backspace"}});
    ASSERT_EQ(r.bindings.size(), 3u);
    EXPECT_TRUE(same(r.bindings[0].from, "j"));
    EXPECT_TRUE(same(r.bindings[0].to, "Right"));
    EXPECT_TRUE(same(r.bindings[1].from, "alt+F2"));
    EXPECT_TRUE(same(r.bindings[1].to, "9"));
    EXPECT_TRUE(same(r.bindings[2].from, "shift+F1"));
    EXPECT_EQ(r.bindings[2].name, "shift+F1");
    const std::vector<std::string> expected = {
        "key_up = 8: already one of the game's keys; it is ignored",
        "key_down = nonsense: no such key (names as in riddle-replay scripts); it is ignored",
        "key_left = Esc: already one of the game's keys; it is ignored",
        "key_turn_up = j: already given to another key; it is ignored",
        "key_turn_down = F1: F1, F2 and F3 are kept for help, the aid and the sound; it is ignored",
        "key_enter = F2: F1, F2 and F3 are kept for help, the aid and the sound; it is ignored",
        "key_esc = F3: F1, F2 and F3 are kept for help, the aid and the sound; it is ignored",
        "key_undo = ctrl+Z: already one of the game's keys; it is ignored",
        "key_redo = Backspace: already one of the game's keys; it is ignored",
    };
    EXPECT_EQ(r.problems, expected);
}

}  // namespace
}  // namespace riddle
