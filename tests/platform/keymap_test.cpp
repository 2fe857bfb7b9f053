#include <gtest/gtest.h>

#include "platform/headless/key_names.h"
#include "platform/keymap.h"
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

TEST(KeyMap, UnknownNamesAreRejected) {
    for (const char* name : {"", "Upp", "F13", "shift+", "ctrl+ab", "hyper+a", "ab", " "})
        EXPECT_FALSE(parse_key_press(name).has_value()) << '"' << name << '"';
    // Known, but appends nothing: still a key.
    EXPECT_TRUE(parse_key_press("alt+Enter").has_value());
}

}  // namespace
}  // namespace riddle
