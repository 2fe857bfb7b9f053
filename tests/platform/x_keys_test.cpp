// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "platform/keys/key_names.h"

// After gtest and the key names: X.h defines None and KeyPress.
#include <X11/X.h>
#include <X11/keysym.h>

#include <optional>
#include <string>

#include "platform/keys/x_keys.h"
#include "platform/stroke_text.h"

namespace riddle {
namespace {

std::optional<KeyStroke> x_key_stroke(unsigned long keysym, unsigned int state) {
    const auto event = x_key_event(keysym, state);
    if (!event) return std::nullopt;
    return bios_code(*event);
}

bool x_full_screen_toggle(unsigned long keysym, unsigned int state) {
    const auto event = x_key_event(keysym, state);
    return event && is_full_screen_toggle(*event);
}

// The keys the game tests, pressed in the window plain, with Shift, Ctrl and Alt: the codes
// they append (nullptr: Shift gives another key's character, not tested here).
TEST(XKeys, GameKeysGiveTheirPcCodes) {
    const struct {
        unsigned long keysym;
        const char *plain, *shift, *ctrl, *alt;
    } kKeys[] = {
        {XK_Up, "0,72", "0,72", "0,141", "0,152"},   {XK_Down, "0,80", "0,80", "0,145", "0,160"},
        {XK_Left, "0,75", "0,75", "0,115", "0,155"}, {XK_Right, "0,77", "0,77", "0,116", "0,157"},
        {XK_Return, "13", "13", "10", "none"},       {XK_Escape, "27", "27", "27", "none"},
        {XK_BackSpace, "8", nullptr, "127", "0,14"}, {XK_2, "50", nullptr, "0,3", "0,121"},
        {XK_4, "52", nullptr, "none", "0,123"},      {XK_6, "54", nullptr, "30", "0,125"},
        {XK_7, "55", nullptr, "none", "0,126"},      {XK_8, "56", nullptr, "none", "0,127"},
        {XK_9, "57", nullptr, "none", "0,128"},
    };
    for (const auto& k : kKeys) {
        SCOPED_TRACE(testing::Message() << "keysym 0x" << std::hex << k.keysym);
        EXPECT_EQ(stroke_text(x_key_stroke(k.keysym, 0)), k.plain);
        if (k.shift != nullptr) {
            EXPECT_EQ(stroke_text(x_key_stroke(k.keysym, ShiftMask)), k.shift);
        }
        EXPECT_EQ(stroke_text(x_key_stroke(k.keysym, ControlMask)), k.ctrl);
        EXPECT_EQ(stroke_text(x_key_stroke(k.keysym, Mod1Mask)), k.alt);
    }
}

// Where X's own view of a key would give another code: Ctrl+2 and Ctrl+6 (Xlib makes the
// control bytes 0 and 30 of them, and 27 of Ctrl+3), Shift held with Ctrl (the key's shifted
// keysym), Caps Lock and Num Lock (not Shift), the keypad, modifier keys alone, Alt+Enter.
TEST(XKeys, KeysAreKnownByKeyNotByTheBytesXlibMakesOfThem) {
    const struct {
        unsigned long keysym;
        unsigned state;
        const char* expected;
    } kCases[] = {
        {XK_at, ShiftMask | ControlMask, "0,3"},          // Ctrl+Shift+2
        {XK_asciicircum, ShiftMask | ControlMask, "30"},  // Ctrl+Shift+6
        {XK_3, ControlMask, "none"},
        {XK_8, ControlMask | Mod2Mask, "none"},
        {XK_Up, LockMask, "0,72"},
        {XK_Up, Mod2Mask, "0,72"},
        {XK_Tab, LockMask, "9"},
        {XK_A, LockMask, "65"},  // Caps Lock shows in the keysym of a letter
        {XK_ISO_Left_Tab, ShiftMask, "0,15"},
        {XK_KP_Up, 0, "0,72"},  // Num Lock off: the keypad's cursor keys
        {XK_KP_Left, ShiftMask, "0,75"},
        {XK_KP_Down, ControlMask, "0,145"},
        {XK_KP_8, Mod2Mask, "56"},  // Num Lock on: a digit counts whichever key types it
        {XK_KP_2, Mod2Mask, "50"},
        {XK_KP_Enter, 0, "13"},
        {XK_KP_Enter, ControlMask, "10"},
        {XK_KP_Add, Mod2Mask, "43"},
        {XK_KP_Delete, 0, "0,83"},
        {XK_Return, Mod1Mask, "none"},
        {XK_KP_Enter, Mod1Mask, "none"},
        {XK_Shift_L, ShiftMask, "none"},
        {XK_Control_R, 0, "none"},
        {XK_Alt_L, Mod1Mask, "none"},
        {XK_eacute, 0, "130"},  // characters type their code-page-437 byte
        {XK_Udiaeresis, ShiftMask, "154"},
        {XK_ssharp, 0, "225"},
        {0x10003c0, 0, "227"},     // the keysym of Unicode's π
        {XK_currency, 0, "none"},  // ¤ is not in code page 437
        {0x10020ac, 0, "none"},    // nor is €
    };
    for (const auto& c : kCases)
        EXPECT_EQ(stroke_text(x_key_stroke(c.keysym, c.state)), c.expected)
            << "keysym 0x" << std::hex << c.keysym << " state 0x" << c.state;
}

TEST(XKeys, AltEnterTogglesFullScreen) {
    EXPECT_TRUE(x_full_screen_toggle(XK_Return, Mod1Mask));
    EXPECT_TRUE(x_full_screen_toggle(XK_KP_Enter, Mod1Mask | ShiftMask));
    EXPECT_FALSE(x_full_screen_toggle(XK_Return, 0));
    EXPECT_FALSE(x_full_screen_toggle(XK_Return, ControlMask));
    EXPECT_FALSE(x_full_screen_toggle(XK_x, Mod1Mask));
}

// A key named in a replay script appends what the same key appends in the window, for keys of
// every kind: cursor and editing keys, function keys, characters, Ctrl and Alt combinations
// and keys that append nothing.
TEST(XKeys, ReplayScriptNamesAppendWhatTheWindowsKeysAppend) {
    const struct {
        const char* name;
        unsigned long keysym;
        unsigned state;
    } kKeys[] = {
        {"Up", XK_Up, 0},
        {"shift+Up", XK_Up, ShiftMask},
        {"CTRL+up", XK_Up, ControlMask},
        {"alt+Right", XK_Right, Mod1Mask},
        {"Enter", XK_Return, 0},
        {"ctrl+Enter", XK_Return, ControlMask},
        {"alt+Enter", XK_Return, Mod1Mask},
        {"Esc", XK_Escape, 0},
        {"ctrl+Backspace", XK_BackSpace, ControlMask},
        {"Tab", XK_Tab, 0},
        {"shift+Tab", XK_ISO_Left_Tab, ShiftMask},
        {"ctrl+Tab", XK_Tab, ControlMask},
        {"F1", XK_F1, 0},
        {"shift+F1", XK_F1, ShiftMask},
        {"alt+F10", XK_F10, Mod1Mask},
        {"F12", XK_F12, 0},
        {"ctrl+Home", XK_Home, ControlMask},
        {"PgDn", XK_Page_Down, 0},
        {"alt+Delete", XK_Delete, Mod1Mask},
        {"2", XK_2, 0},
        {"ctrl+2", XK_2, ControlMask},
        {"ctrl+shift+2", XK_at, ControlMask | ShiftMask},
        {"ctrl+6", XK_6, ControlMask},
        {"ctrl+8", XK_8, ControlMask},
        {"alt+9", XK_9, Mod1Mask},
        {"alt+=", XK_equal, Mod1Mask},
        {"a", XK_a, 0},
        {"shift+a", XK_A, ShiftMask},
        {"ctrl+z", XK_z, ControlMask},
        {"alt+shift+m", XK_M, Mod1Mask | ShiftMask},
        {"shift+8", XK_asterisk, ShiftMask},
        {"ctrl+[", XK_bracketleft, ControlMask},
        {"ctrl+;", XK_semicolon, ControlMask},
        {"#", XK_numbersign, ShiftMask},
        {"space", XK_space, 0},
        {"ctrl+space", XK_space, ControlMask},
    };
    for (const auto& k : kKeys) {
        ASSERT_TRUE(parse_key_press(k.name).has_value()) << k.name;
        EXPECT_EQ(stroke_text(parse_key_name(k.name)), stroke_text(x_key_stroke(k.keysym, k.state)))
            << k.name;
    }
}

}  // namespace
}  // namespace riddle
