// SPDX-License-Identifier: GPL-2.0-or-later
// UTF-8 text decoded into Unicode code points, for backends that receive text (script lines,
// a web page's key names).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace riddle {

// The code points of `text`, or none when it is not well-formed UTF-8 (a stray or missing
// continuation byte, an overlong form, a surrogate, a code point above U+10FFFF).
std::optional<std::u32string> utf8_code_points(std::string_view text);

// `points` in UTF-8; a surrogate or a code point above U+10FFFF as U+FFFD.
std::string utf8_text(std::u32string_view points);

}  // namespace riddle
