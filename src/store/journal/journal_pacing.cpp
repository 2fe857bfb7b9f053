// SPDX-License-Identifier: GPL-2.0-or-later
#include "store/journal/journal_pacing.h"

#include <algorithm>

namespace riddle {

std::optional<std::int64_t> JournalPacing::changed(std::int64_t now_ms) {
    if (waiting_) return std::nullopt;
    waiting_ = true;
    // After a write at 5000, a change at 5300 is due at 6000, while one at 7200 is due at once.
    return std::max(now_ms, last_write_ms_ + kJournalSpacingMs);
}

void JournalPacing::written(std::int64_t now_ms) {
    waiting_ = false;
    last_write_ms_ = now_ms;
}

}  // namespace riddle
