// SPDX-License-Identifier: GPL-2.0-or-later
#include "saves/notice_line.h"

#include <algorithm>

#include "ui/messages.h"

namespace riddle {

std::string line_with_names(const std::string& before, std::string names, const std::string& after,
                            std::size_t width) {
    const std::size_t room = width - std::min(width, before.size() + after.size());
    if (names.size() > room)
        names = "..." + names.substr(names.size() - (room - std::min(room, std::size_t{3})));
    return before + names + after;
}

void show_centred_notice(const std::string& line) {
    show_notice(12, 1 + static_cast<int>(80 - std::min<std::size_t>(line.size(), 80)) / 2, line,
                5000);
}

}  // namespace riddle
