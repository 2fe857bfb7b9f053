// SPDX-License-Identifier: GPL-2.0-or-later
#include "saves/save_lock.h"

#include "saves/game_journal.h"
#include "saves/notice_line.h"
#include "saves/record_file.h"
#include "ui/messages.h"

namespace riddle {

bool own_saved_games() {
    bool in_use = false;
    if (const FileResult err = lock_pair(in_use)) {
        // The end of a long path names the lock file best.
        show_centred_notice(line_with_names("The saved games cannot be locked (", err->where,
                                            ": " + cause_text(err->cause) + ")."));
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
