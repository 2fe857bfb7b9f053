// SPDX-License-Identifier: GPL-2.0-or-later
// How often the journal of the game in play is written: a change is written at once when the last
// write is a second old or more, else one second after the last write, together with every
// change made in between. So there is at most one write a second however fast the player turns,
// and no change waits more than a second to be on the disk. Times are milliseconds of a clock
// that only moves forward.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace riddle {

inline constexpr std::int64_t kJournalSpacingMs = 1000;

class JournalPacing {
  public:
    // A change at `now_ms`: the due time of the write that is to take it, or nothing when the
    // write already waiting takes it.
    std::optional<std::int64_t> changed(std::int64_t now_ms);
    // The waiting write has been made at `now_ms`.
    void written(std::int64_t now_ms);
    // The game has ended: nothing waits, and the next game's first change is written at once.
    void reset() { *this = JournalPacing{}; }

  private:
    bool waiting_ = false;
    std::int64_t last_write_ms_ = std::numeric_limits<std::int64_t>::min() / 2;
};

}  // namespace riddle
