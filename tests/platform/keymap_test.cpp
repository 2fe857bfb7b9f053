#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/headless/key_names.h"
#include "platform/keymap.h"
#include "platform/stroke_text.h"

namespace riddle {
namespace {

struct Case {
    const char* name;
    const char* expected;
};

// Every code the game tests or that its table fixes, plus the conventions for other keys.
TEST(KeyMap, ScriptNamesGiveTheBiosCodes) {
    const Case cases[] = {
        {"Up", "x:72"},
        {"shift+Up", "x:72"},
        {"ctrl+Up", "x:141"},
        {"alt+Up", "x:152"},
        {"Down", "x:80"},
        {"ctrl+Down", "x:145"},
        {"alt+Down", "x:160"},
        {"Left", "x:75"},
        {"ctrl+Left", "x:115"},
        {"alt+Left", "x:155"},
        {"Right", "x:77"},
        {"ctrl+Right", "x:116"},
        {"alt+Right", "x:157"},
        {"Enter", "c:13"},
        {"shift+Enter", "c:13"},
        {"ctrl+Enter", "c:10"},
        {"alt+Enter", "none"},
        {"Esc", "c:27"},
        {"shift+Esc", "c:27"},
        {"ctrl+Esc", "c:27"},
        {"alt+Esc", "none"},
        {"Backspace", "c:8"},
        {"ctrl+Backspace", "c:127"},
        {"alt+Backspace", "x:14"},
        {"2", "c:50"},
        {"ctrl+2", "x:3"},
        {"alt+2", "x:121"},
        {"4", "c:52"},
        {"ctrl+4", "none"},
        {"alt+4", "x:123"},
        {"6", "c:54"},
        {"ctrl+6", "c:30"},
        {"alt+6", "x:125"},
        {"7", "c:55"},
        {"ctrl+7", "none"},
        {"alt+7", "x:126"},
        {"8", "c:56"},
        {"ctrl+8", "none"},
        {"alt+8", "x:127"},
        {"9", "c:57"},
        {"ctrl+9", "none"},
        {"alt+9", "x:128"},
        {"alt+0", "x:129"},
        {"alt+-", "x:130"},
        {"alt+=", "x:131"},
        {"Tab", "c:9"},
        {"shift+Tab", "x:15"},
        {"ctrl+Tab", "x:148"},
        {"F1", "x:59"},
        {"F10", "x:68"},
        {"shift+F1", "x:84"},
        {"ctrl+F1", "x:94"},
        {"alt+F10", "x:113"},
        {"F11", "x:133"},
        {"F12", "x:134"},
        {"alt+F12", "x:140"},
        {"Home", "x:71"},
        {"End", "x:79"},
        {"PgUp", "x:73"},
        {"PgDn", "x:81"},
        {"Insert", "x:82"},
        {"Delete", "x:83"},
        {"ctrl+Home", "x:119"},
        {"ctrl+PgUp", "x:132"},
        {"alt+Delete", "x:163"},
        {"a", "c:97"},
        {"shift+a", "c:65"},
        {"ctrl+a", "c:1"},
        {"ctrl+z", "c:26"},
        {"alt+a", "x:30"},
        {"alt+q", "x:16"},
        {"alt+shift+m", "x:50"},
        {"shift+8", "c:42"},
        {"ctrl+shift+2", "x:3"},
        {"ctrl+[", "c:27"},
        {"ctrl+-", "c:31"},
        {"#", "c:35"},
        {"space", "c:32"},
        {"ctrl+space", "c:32"},
        {"ctrl+;", "none"},
        {"CTRL+up", "x:141"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stroke_text(parse_key_name(c.name)), c.expected) << c.name;
}

TEST(KeyMap, CharactersTypeTheirCodePage437ByteOrNothing) {
    const std::pair<char32_t, const char*> cases[] = {
        {U'é', "c:130"}, {U'ü', "c:129"}, {U'ß', "c:225"}, {U'£', "c:156"},
        {U'ñ', "c:164"}, {U'Ç', "c:128"}, {U'π', "c:227"}, {U'\u00A0', "c:255"},
        {U'~', "c:126"}, {U'¤', "none"},  {U'€', "none"},  {U'Ã', "none"},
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
