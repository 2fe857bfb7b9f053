// SPDX-License-Identifier: GPL-2.0-or-later
#include "saves/save_lock.h"

#include <algorithm>
#include <string>

#include "saves/play_record.h"
#include "saves/record_file.h"
#include "ui/messages.h"

namespace riddle {

namespace {

// The line that says why the saved games cannot be locked, cut to the screen's width at the
// start of the file's name (the end of a long path names it best).
std::string lock_failure_line(const FileError& error) {
    constexpr std::size_t kWidth = 79;
    const std::string before = "The saved games cannot be locked (";
    const std::string after = ": " + cause_text(error.cause) + ").";
    std::string name = error.where;
    const std::size_t room = kWidth - std::min(kWidth, before.size() + after.size());
    if (name.size() > room)
        name = "..." + name.substr(name.size() - (room - std::min(room, std::size_t{3})));
    return before + name + after;
}

}  // namespace

bool own_saved_games() {
    bool in_use = false;
    if (const FileResult err = lock_pair(in_use)) {
        const std::string line = lock_failure_line(*err);
        show_notice(12, 1 + static_cast<int>(80 - line.size()) / 2, line, 5000);
        return false;
    }
    if (in_use) {
        show_notice(12, 13, "The saved games are in use by another copy of the game.", 5000);
        return false;
    }
    // A game left in play by a program that did not end as it should is saved once the files
    // are whole again.
    if (!report_if_failed(settle_saved_games(), "start-up") &&
        !report_if_failed(remove_stale_stages(), "start-up"))
        bring_back_game();
    return true;
}

}  // namespace riddle
