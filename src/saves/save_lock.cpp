// SPDX-License-Identifier: GPL-2.0-or-later
#include "saves/save_lock.h"

#include "saves/record_file.h"
#include "ui/messages.h"

namespace riddle {

bool own_saved_games() {
    bool in_use = false;
    if (lock_saved_games(in_use) || !in_use) {
        if (!report_if_failed(settle_saved_games(), "start-up"))
            report_if_failed(remove_stale_stages(), "start-up");
        return true;
    }
    show_notice(12, 13, "The saved games are in use by another copy of the game.", 5000);
    return false;
}

}  // namespace riddle
