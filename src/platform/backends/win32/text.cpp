// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/backends/win32/text.h"

#include <windows.h>

namespace riddle {

// Converts in either direction with two system calls, the first without a buffer to learn the
// length, the second to fill a string of that size. Empty text returns early, because the calls
// reject a length of zero.
std::wstring to_utf16(std::string_view text) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int wide = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, out.data(), wide);
    return out;
}

std::string to_utf8(std::wstring_view text) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int narrow =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    // The explicit input length leaves out any terminator, so none is counted here.
    std::string out(static_cast<std::size_t>(narrow), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, out.data(), narrow, nullptr, nullptr);
    return out;
}

}  // namespace riddle
