// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "platform/keys/key_names.h"
#include "platform/keys/keymap.h"
#include "platform/stroke_text.h"

namespace riddle {
namespace {

TEST(KeyMap, CharactersTypeTheirCodePage437ByteOrNothing) {
    const std::pair<char32_t, const char*> cases[] = {
        {U'é', "130"}, {U'ü', "129"},  {U'ß', "225"},  {U'£', "156"},
        {U'ñ', "164"}, {U'Ç', "128"},  {U'π', "227"},  {U'\u00A0', "255"},
        {U'~', "126"}, {U'¤', "none"}, {U'€', "none"}, {U'Ã', "none"},
    };
    for (const auto& [c, expected] : cases)
        EXPECT_EQ(stroke_text(bios_code({Key::Character, c, {}})), expected)
            << "U+" << std::hex << +c;
    EXPECT_EQ(stroke_text(bios_code({Key::Character, U'é', {.ctrl = true}})), "none");
    EXPECT_EQ(stroke_text(bios_code({Key::Character, U'é', {.alt = true}})), "none");
}

// A row of every kind of the PC keyboard's code table, written out: cursor, editing and
// function keys plain and with Shift, Ctrl and Alt; letters, digits and punctuation with Ctrl
// and Alt.
TEST(KeyMap, KeysAppendThePcCodes) {
    const Modifiers none, shift{.shift = true}, ctrl{.ctrl = true}, alt{.alt = true};
    const struct {
        KeyEvent event;
        const char* code;
    } cases[] = {
        {{Key::Up, 0, none}, "0,72"},           {{Key::Up, 0, ctrl}, "0,141"},
        {{Key::Left, 0, alt}, "0,155"},         {{Key::Right, 0, ctrl}, "0,116"},
        {{Key::Enter, 0, ctrl}, "10"},          {{Key::Enter, 0, alt}, "none"},
        {{Key::Esc, 0, shift}, "27"},           {{Key::Backspace, 0, alt}, "0,14"},
        {{Key::Tab, 0, shift}, "0,15"},         {{Key::Tab, 0, ctrl}, "0,148"},
        {{Key::F1, 0, none}, "0,59"},           {{Key::F1, 0, shift}, "0,84"},
        {{Key::F10, 0, ctrl}, "0,103"},         {{Key::F10, 0, alt}, "0,113"},
        {{Key::F11, 0, none}, "0,133"},         {{Key::F12, 0, alt}, "0,140"},
        {{Key::Home, 0, ctrl}, "0,119"},        {{Key::End, 0, none}, "0,79"},
        {{Key::PageUp, 0, ctrl}, "0,132"},      {{Key::PageDown, 0, alt}, "0,161"},
        {{Key::Insert, 0, none}, "0,82"},       {{Key::Delete, 0, ctrl}, "0,147"},
        {{Key::Character, U'a', ctrl}, "1"},    {{Key::Character, U'Z', ctrl}, "26"},
        {{Key::Character, U'a', alt}, "0,30"},  {{Key::Character, U'm', alt}, "0,50"},
        {{Key::Character, U'1', alt}, "0,120"}, {{Key::Character, U'=', alt}, "0,131"},
        {{Key::Character, U'2', ctrl}, "0,3"},  {{Key::Character, U'6', ctrl}, "30"},
        {{Key::Character, U'-', ctrl}, "31"},   {{Key::Character, U'[', ctrl}, "27"},
        {{Key::Character, U' ', ctrl}, "32"},   {{Key::Character, U'8', none}, "56"},
        {{Key::Character, U'8', ctrl}, "none"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stroke_text(bios_code(c.event)), c.code)
            << "key " << static_cast<int>(c.event.key) << " U+" << std::hex << +c.event.character;
}

TEST(KeyMap, UnknownNamesAreRejected) {
    for (const char* name : {"", "Upp", "F13", "shift+", "ctrl+ab", "hyper+a", "ab", " "})
        EXPECT_FALSE(parse_key_press(name).has_value()) << '"' << name << '"';
    // Known, but appends nothing: still a key.
    EXPECT_TRUE(parse_key_press("alt+Enter").has_value());
}

}  // namespace
}  // namespace riddle
