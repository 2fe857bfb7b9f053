#include <gtest/gtest.h>

#include "platform/headless/key_names.h"
#include "platform/keymap.h"
#include "platform/stroke_text.h"
#include "platform/x_keys.h"

// Last: X.h defines None and KeyPress.
#include <X11/X.h>
#include <X11/keysym.h>

namespace riddle {
namespace {

// A key named in a replay script appends what the same key appends in the window, for keys of
// every kind: cursor and editing keys, function keys, characters, Ctrl and Alt combinations
// and keys that append nothing.
TEST(KeyMap, ScriptNamesAppendWhatTheWindowsKeysAppend) {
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

TEST(KeyMap, CharactersTypeTheirCodePage437ByteOrNothing) {
    const std::pair<char32_t, const char*> cases[] = {
        {U'é', "130"}, {U'ü', "129"},  {U'ß', "225"},  {U'£', "156"},
        {U'ñ', "164"}, {U'Ç', "128"},  {U'π', "227"},  {U'\u00A0', "255"},
        {U'~', "126"}, {U'¤', "none"}, {U'€', "none"}, {U'Ã', "none"},
    };
    for (const auto& [c, expected] : cases)
        EXPECT_EQ(stroke_text(bios_code(Key::Character, c, {})), expected)
            << "U+" << std::hex << +c;
    EXPECT_EQ(stroke_text(bios_code(Key::Character, U'é', {.ctrl = true})), "none");
    EXPECT_EQ(stroke_text(bios_code(Key::Character, U'é', {.alt = true})), "none");
}

TEST(KeyMap, UnknownNamesAreRejected) {
    for (const char* name : {"", "Upp", "F13", "shift+", "ctrl+ab", "hyper+a", "ab", " "})
        EXPECT_FALSE(parse_key_press(name).has_value()) << '"' << name << '"';
    // Known, but appends nothing: still a key.
    EXPECT_TRUE(parse_key_press("alt+Enter").has_value());
}

}  // namespace
}  // namespace riddle
