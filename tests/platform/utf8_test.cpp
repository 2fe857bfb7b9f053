// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/keys/utf8.h"

#include <gtest/gtest.h>

namespace riddle {
namespace {

TEST(Utf8, WellFormedTextGivesItsCodePoints) {
    EXPECT_EQ(utf8_code_points(""), U"");
    EXPECT_EQ(utf8_code_points("a\x7f"), U"a\x7f");
    EXPECT_EQ(utf8_code_points("M\xc3\xbc\xc3\x9f\xe2\x82\xac\xf0\x9f\x98\x80"), U"Müß€😀");
    EXPECT_EQ(utf8_code_points("\xf4\x8f\xbf\xbf"), U"\U0010FFFF");
}

TEST(Utf8, MalformedTextIsRefused) {
    for (const char* text : {
             "\x80",              // a continuation byte alone
             "\xc3",              // cut off
             "\xe2\x82",          // cut off
             "\xc3\x28",          // not a continuation byte
             "\xc0\xaf",          // overlong '/'
             "\xe0\x80\xaf",      // overlong '/'
             "\xed\xa0\x80",      // a surrogate
             "\xf4\x90\x80\x80",  // above U+10FFFF
             "\xf8\x88\x80\x80\x80",
         })
        EXPECT_FALSE(utf8_code_points(text).has_value()) << text;
}

TEST(Utf8, CodePointsAreWrittenBackAsTheyAreRead) {
    for (const std::u32string points : {U"", U"a\x7f", U"Müß€😀", U"\U0010FFFF", U"\u2014"})
        EXPECT_EQ(utf8_code_points(utf8_text(points)), points);
    EXPECT_EQ(utf8_text(U"a\xD800"
                        U"b"),
              "a\xef\xbf\xbd"
              "b");
}

}  // namespace
}  // namespace riddle
