// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

// After gtest: X.h defines None.
#include <X11/X.h>
#include <X11/keysym.h>

#include <string>

#include "platform/dom_keys.h"
#include "platform/stroke_text.h"

namespace riddle {
namespace {

// Each press of a web page is named by the keysym and state the desktop window reports for it.
TEST(DomKeys, PressesGetTheDesktopsKeysym) {
    struct Case {
        const char* key;
        const char* code;
        Modifiers mods;
        unsigned long keysym;
        unsigned state;
    };
    const Modifiers none, shift{true, false, false}, ctrl{false, true, false},
        alt{false, false, true}, shift_alt{true, false, true};
    const Case cases[] = {
        {"ArrowUp", "ArrowUp", none, XK_Up, 0},
        {"ArrowLeft", "Numpad4", shift, XK_Left, ShiftMask},
        {"Enter", "NumpadEnter", alt, XK_Return, Mod1Mask},
        {"Escape", "Escape", none, XK_Escape, 0},
        {"Tab", "Tab", shift, XK_Tab, ShiftMask},
        {"F1", "F1", none, XK_F1, 0},
        {"F12", "F12", ctrl, XK_F12, ControlMask},
        {"F13", "F13", none, 0, 0},
        {"8", "Numpad8", none, XK_8, 0},
        {"a", "KeyA", ctrl, XK_a, ControlMask},
        {"A", "KeyA", shift, XK_A, ShiftMask},
        {" ", "Space", none, XK_space, 0},
        {"#", "Digit3", shift, XK_numbersign, ShiftMask},
        // macOS: Option+A types "å", Option+Shift+1 types "⁄": the key under it counts.
        {"\xc3\xa5", "KeyA", alt, XK_a, Mod1Mask},
        {"\xe2\x81\x84", "Digit1", shift_alt, XK_exclam, ShiftMask | Mod1Mask},
        // Without Ctrl or Alt an accented letter is itself, as the desktop's keysym.
        {"\xc3\xa9", "Digit2", none, XK_eacute, 0},
        {"\xe2\x82\xac", "KeyE", none, 0x10020ac, 0},  // the euro sign: X's Unicode keysym
        {"Shift", "ShiftLeft", shift, 0, ShiftMask},
        {"Dead", "BracketLeft", none, 0, 0},
        {"", "", none, 0, 0},
    };
    for (const Case& c : cases) {
        const DomPress press = dom_press(c.key, c.code, c.mods);
        EXPECT_EQ(press.keysym, c.keysym) << c.key << " " << c.code;
        EXPECT_EQ(press.state, c.state) << c.key << " " << c.code;
    }
}

TEST(DomKeys, PressesQueueTheKeyMapsCodes) {
    const Modifiers none, ctrl{false, true, false}, alt{false, false, true};
    EXPECT_EQ(stroke_text(dom_key_stroke("ArrowUp", "ArrowUp", ctrl)), "0,141");
    EXPECT_EQ(stroke_text(dom_key_stroke("2", "Digit2", ctrl)), "0,3");
    EXPECT_EQ(stroke_text(dom_key_stroke("x", "KeyX", alt)), "0,45");
    EXPECT_EQ(stroke_text(dom_key_stroke("Backspace", "Backspace", none)), "8");
    EXPECT_EQ(stroke_text(dom_key_stroke("Shift", "ShiftLeft", none)), "none");
    EXPECT_EQ(stroke_text(dom_key_stroke("Enter", "Enter", alt)), "none");
    EXPECT_TRUE(dom_full_screen_toggle("Enter", "NumpadEnter", alt));
    EXPECT_FALSE(dom_full_screen_toggle("Enter", "Enter", none));
}

}  // namespace
}  // namespace riddle
