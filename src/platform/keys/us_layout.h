// SPDX-License-Identifier: GPL-2.0-or-later
// The printable keys of the US keyboard layout: what each types without and with Shift, and
// its scan code. Both the key map and the script key names work from it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace riddle::us_layout {

inline constexpr std::string_view kUnshifted = "1234567890-=qwertyuiop[]asdfghjkl;'`\\zxcvbnm,./";
inline constexpr std::string_view kShifted = "!@#$%^&*()_+QWERTYUIOP{}ASDFGHJKL:\"~|ZXCVBNM<>?";
inline constexpr std::array<std::uint8_t, 47> kScans = {
    2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,      // 1 ... =
    16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,      // q ... ]
    30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 43,  // a ... backslash
    44, 45, 46, 47, 48, 49, 50, 51, 52, 53};             // z ... /

// Index of the key that types `c` (with or without Shift), or npos.
constexpr std::size_t key_index(unsigned char c) {
    const std::size_t i = kUnshifted.find(static_cast<char>(c));
    return i != std::string_view::npos ? i : kShifted.find(static_cast<char>(c));
}

// What the key typing `c` types with Shift; `c` itself for keys outside the layout.
constexpr unsigned char shifted(unsigned char c) {
    const std::size_t i = key_index(c);
    return i == std::string_view::npos ? c : static_cast<unsigned char>(kShifted[i]);
}

}  // namespace riddle::us_layout
