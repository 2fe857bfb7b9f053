#include <gtest/gtest.h>

// After gtest: X.h defines None.
#include <X11/X.h>
#include <X11/keysym.h>

#include <string>

#include "platform/glut/x_keys.h"
#include "platform/stroke_text.h"

namespace riddle {
namespace {

TEST(XKeys, KeysAreKnownByKeysymAndTheTrueModifierState) {
    struct Case {
        unsigned long keysym;
        unsigned state;
        const char* expected;
    };
    const Case cases[] = {
        {XK_Up, 0, "x:72"},
        {XK_KP_Up, ShiftMask, "x:72"},
        {XK_Up, ControlMask, "x:141"},
        {XK_8, 0, "c:56"},
        {XK_KP_8, Mod2Mask, "c:56"},  // a digit counts whichever key types it
        {XK_3, ControlMask, "none"},  // Xlib would make Esc's 27 of it
        {XK_2, ControlMask, "x:3"},
        {XK_6, ControlMask, "c:30"},
        {XK_8, ControlMask, "none"},
        {XK_Return, ControlMask, "c:10"},
        {XK_KP_Enter, 0, "c:13"},
        {XK_BackSpace, ControlMask, "c:127"},
        {XK_Escape, 0, "c:27"},
        {XK_Tab, LockMask, "c:9"},  // Caps Lock is not Shift
        {XK_F1, LockMask, "x:59"},
        {XK_ISO_Left_Tab, ShiftMask, "x:15"},
        {XK_A, LockMask, "c:65"},  // Caps Lock shows in the keysym of a letter
        {XK_x, Mod1Mask, "x:45"},
        {XK_eacute, 0, "c:233"},
        {XK_Delete, 0, "x:83"},
        {XK_KP_Delete, 0, "x:83"},
        {XK_F12, ShiftMask, "x:136"},
        {XK_KP_Add, Mod2Mask, "c:43"},
        {XK_Shift_L, ShiftMask, "none"},
        {XK_Control_R, 0, "none"},
        {XK_Return, Mod1Mask, "none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stroke_text(x_key_stroke(c.keysym, c.state)), c.expected)
            << std::hex << c.keysym << " state " << c.state;
}

TEST(XKeys, AltEnterTogglesFullScreen) {
    EXPECT_TRUE(is_full_screen_toggle(XK_Return, Mod1Mask));
    EXPECT_TRUE(is_full_screen_toggle(XK_KP_Enter, Mod1Mask | ShiftMask));
    EXPECT_FALSE(is_full_screen_toggle(XK_Return, 0));
    EXPECT_FALSE(is_full_screen_toggle(XK_x, Mod1Mask));
}

}  // namespace
}  // namespace riddle
