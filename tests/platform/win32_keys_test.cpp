// SPDX-License-Identifier: GPL-2.0-or-later
// Only on Windows: the Windows backend is built only there.
// Windows' virtual keys as the desktop's PC codes (run under Wine): the game's keys plain and with
// Shift, Ctrl and Alt; the keypad with Num Lock on (digit keys) and off (cursor keys); characters
// typed with Ctrl or Alt known by what the key types without them; AltGr and plain typing left to
// WM_CHAR; Alt+F4 left to the system.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>

#include "platform/backends/win32/win32_keys.h"
#include "platform/stroke_text.h"

namespace riddle {
namespace {

constexpr Modifiers kPlain{};
constexpr Modifiers kShift{true, false, false};
constexpr Modifiers kCtrl{false, true, false};
constexpr Modifiers kAlt{false, false, true};
constexpr Modifiers kAltGr{false, true, true};

// The code of the press of `vk`; `typed` is what the key types without Ctrl and Alt.
std::string code_of(unsigned vk, Modifiers mods, char32_t typed = 0) {
    const KeyPress press = key_press(vk, mods, [typed] { return typed; });
    if (!press.handled) return "typed";
    return stroke_text(press.event ? bios_code(*press.event) : std::nullopt);
}

TEST(Win32Keys, KeyPressesGiveTheDesktopsPcCodes) {
    const struct {
        unsigned vk;
        Modifiers mods;
        char32_t typed;
        const char* expected;
    } kCases[] = {
        {VK_UP, kPlain, 0, "0,72"},      {VK_UP, kCtrl, 0, "0,141"},
        {VK_UP, kAlt, 0, "0,152"},       {VK_LEFT, kShift, 0, "0,75"},
        {VK_RETURN, kPlain, 0, "13"},    {VK_RETURN, kCtrl, 0, "10"},
        {VK_ESCAPE, kPlain, 0, "27"},    {VK_BACK, kPlain, 0, "8"},
        {VK_BACK, kCtrl, 0, "127"},      {VK_TAB, kShift, 0, "0,15"},
        {VK_F1, kPlain, 0, "0,59"},      {VK_F12, kAlt, 0, "0,140"},
        {VK_F10, kPlain, 0, "0,68"},    // not the menu bar's key here
        {VK_NUMPAD8, kPlain, 0, "56"},  // Num Lock on: the keypad's digits
        {VK_NUMPAD2, kAlt, 0, "0,121"},  {VK_ADD, kPlain, 0, "43"},
        {VK_HOME, kPlain, 0, "0,71"},  // Num Lock off: the keypad's cursor keys
        {'2', kCtrl, '2', "0,3"},        {'6', kCtrl, '6', "30"},
        {'8', kAlt, '8', "0,127"},       {'A', kCtrl, 'a', "1"},
        {'3', kCtrl, '3', "none"},       {VK_SHIFT, kShift, 0, "none"},
        {VK_CAPITAL, kPlain, 0, "none"}, {'8', kPlain, '8', "typed"},
        {'Q', kAltGr, 'q', "typed"},     {VK_F4, kAlt, 0, "typed"},  // Alt+F4: the system's
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "vk 0x" << std::hex << c.vk);
        EXPECT_EQ(code_of(c.vk, c.mods, c.typed), c.expected);
    }
}

TEST(Win32Keys, AltEnterSwitchesFullScreenAndTypedCharactersTakeTheirCodePage437Byte) {
    const KeyPress alt_enter = key_press(VK_RETURN, kAlt, [] { return char32_t{0}; });
    ASSERT_TRUE(alt_enter.event.has_value());
    EXPECT_TRUE(is_full_screen_toggle(*alt_enter.event));
    const KeyPress enter = key_press(VK_RETURN, kPlain, [] { return char32_t{0}; });
    EXPECT_FALSE(is_full_screen_toggle(*enter.event));

    const struct {
        char32_t typed;
        const char* expected;
    } kCases[] = {{U'a', "97"},        {U'~', "126"},   {U'\u00fc', "129"}, {U'\u00e9', "130"},
                  {U'\u20ac', "none"}, {U'\r', "none"}, {U'\x1b', "none"}};
    for (const auto& c : kCases) {
        const auto event = typed_character(c.typed, false);
        EXPECT_EQ(stroke_text(event ? bios_code(*event) : std::nullopt), c.expected)
            << static_cast<unsigned>(c.typed);
    }
}

}  // namespace
}  // namespace riddle
