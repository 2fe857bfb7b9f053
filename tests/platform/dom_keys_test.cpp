// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/backends/web/dom_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/stroke_text.h"

namespace riddle {
namespace {

// A key event written out: "none", a key's number in the Key enum, or "U+XXXX" for a
// character; then the modifiers held.
std::string event_text(const std::optional<KeyEvent>& e) {
    if (!e) return "none";
    char text[32];
    if (e->key == Key::Character)
        std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(e->character));
    else
        std::snprintf(text, sizeof text, "key %d", static_cast<int>(e->key));
    return std::string(text) + (e->mods.shift ? " shift" : "") + (e->mods.ctrl ? " ctrl" : "") +
           (e->mods.alt ? " alt" : "");
}

TEST(DomKeys, PressesBecomeKeyEvents) {
    struct Case {
        const char* key;
        const char* code;
        Modifiers mods;
        const char* expected;
    };
    const Modifiers none, shift{true, false, false}, ctrl{false, true, false},
        alt{false, false, true}, shift_alt{true, false, true};
    const Case cases[] = {
        {"ArrowUp", "ArrowUp", none, "key 1"},
        {"ArrowLeft", "Numpad4", shift, "key 3 shift"},
        {"Enter", "NumpadEnter", alt, "key 5 alt"},
        {"Escape", "Escape", none, "key 6"},
        {"Tab", "Tab", shift, "key 8 shift"},
        {"F1", "F1", none, "key 9"},
        {"F12", "F12", ctrl, "key 20 ctrl"},
        {"Delete", "NumpadDecimal", none, "key 26"},
        {"F13", "F13", none, "none"},
        {"8", "Numpad8", none, "U+0038"},
        {"a", "KeyA", ctrl, "U+0061 ctrl"},
        {"A", "KeyA", shift, "U+0041 shift"},
        {" ", "Space", none, "U+0020"},
        {"#", "Digit3", shift, "U+0023 shift"},
        // macOS: Option+A types "å", Option+Shift+1 types "⁄": the key under it counts.
        {"\xc3\xa5", "KeyA", alt, "U+0061 alt"},
        {"\xe2\x81\x84", "Digit1", shift_alt, "U+0021 shift alt"},
        // Without Ctrl or Alt an accented letter is itself.
        {"\xc3\xa9", "Digit2", none, "U+00E9"},
        {"\xe2\x82\xac", "KeyE", none, "U+20AC"},
        {"\xf0\x9f\x98\x80", "", none, "U+1F600"},
        {"\x7f", "", none, "none"},
        {"\xc2\x85", "", none, "none"},  // a C1 control character
        {"\xc3", "", none, "none"},      // cut-off UTF-8
        {"Shift", "ShiftLeft", shift, "none"},
        {"Dead", "BracketLeft", none, "none"},
        {"", "", none, "none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(event_text(dom_key_event(c.key, c.code, c.mods)), c.expected)
            << c.key << " " << c.code;
}

// The codes written out, from the keyboard's table of PC codes.
TEST(DomKeys, PressesQueueThePcCodes) {
    const Modifiers none, ctrl{false, true, false}, alt{false, false, true};
    const auto code = [](const char* key, const char* code, Modifiers mods) {
        const auto event = dom_key_event(key, code, mods);
        return stroke_text(event ? bios_code(*event) : std::nullopt);
    };
    EXPECT_EQ(code("ArrowUp", "ArrowUp", ctrl), "0,141");
    EXPECT_EQ(code("2", "Digit2", ctrl), "0,3");
    EXPECT_EQ(code("x", "KeyX", alt), "0,45");
    EXPECT_EQ(code("Backspace", "Backspace", none), "8");
    EXPECT_EQ(code("\xc3\xa9", "Digit2", none), "130");
    EXPECT_EQ(code("Shift", "ShiftLeft", none), "none");
    EXPECT_EQ(code("Enter", "Enter", alt), "none");
    EXPECT_TRUE(is_full_screen_toggle(*dom_key_event("Enter", "NumpadEnter", alt)));
    EXPECT_FALSE(is_full_screen_toggle(*dom_key_event("Enter", "Enter", none)));
}

}  // namespace
}  // namespace riddle
