// SPDX-License-Identifier: GPL-2.0-or-later
// Text between the game's UTF-8 strings and Windows' UTF-16 ones.
#pragma once

#include <string>
#include <string_view>

namespace riddle {

std::wstring to_utf16(std::string_view text);
std::string to_utf8(std::wstring_view text);

}  // namespace riddle
