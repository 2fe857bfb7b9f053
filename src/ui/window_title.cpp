// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/window_title.h"

#include <string>

#include "platform/keys/keymap.h"
#include "platform/keys/utf8.h"
#include "platform/platform.h"

namespace riddle {

namespace {

std::string name_text(std::string_view name) {
    const auto end = name.find_last_not_of(' ');
    name = end == std::string_view::npos ? std::string_view{} : name.substr(0, end + 1);
    std::u32string points;
    for (const char c : name) points += cp437_code_point(static_cast<std::uint8_t>(c));
    return utf8_text(points);
}

std::string turns_text(std::size_t turns) {
    return std::to_string(turns) + (turns == 1 ? " turn" : " turns");
}

int two_digits(std::string_view text, std::size_t at) {
    const char a = text[at], b = text[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
    return (a - '0') * 10 + (b - '0');
}

}  // namespace

void show_menu_title() {
    platform().show_title({"F1 help", std::nullopt, ""});
}

void show_play_title(std::string_view name, std::int64_t played_ms, std::size_t turns,
                     bool running) {
    const std::string before = name_text(name) + std::string(kTitleSeparator);
    const std::string after = std::string(kTitleSeparator) + turns_text(turns);
    if (running)
        platform().show_title({before, played_ms, after});
    else
        platform().show_title({before + clock_text(played_ms) + after, std::nullopt, ""});
}

std::int64_t played_ms_of(std::string_view hh_mm_ss) {
    if (hh_mm_ss.size() != 8 || hh_mm_ss[2] != ':' || hh_mm_ss[5] != ':') return 0;
    const int h = two_digits(hh_mm_ss, 0), m = two_digits(hh_mm_ss, 3), s = two_digits(hh_mm_ss, 6);
    if (h < 0 || m < 0 || m > 59 || s < 0 || s > 59) return 0;
    return ((h * 60LL + m) * 60 + s) * 1000;
}

}  // namespace riddle
