// SPDX-License-Identifier: GPL-2.0-or-later
// The clock of the scored game in play, as the screens that cover the game see it: help and the
// pause stop it while they show, so that the playing time saved is the time actually played.
#pragma once

namespace riddle {

class PlayClock {
  public:
    virtual ~PlayClock() = default;
    // Ends the play period running now, adding it to the game's time.
    virtual void stop() = 0;
    // Begins a new play period.
    virtual void restart() = 0;
};

// The play loop lends its clock while a scored game's clock runs; nullptr takes it back.
void lend_play_clock(PlayClock* clock);
// Whether a clock is lent and running.
bool play_clock_lent();

// Stops the lent clock, if any, for its lifetime, and restarts it on the way out (also when a
// quit or a keep leaves the screen that holds it). Nested holds stop the clock once.
class ClockStopped {
  public:
    ClockStopped();
    ~ClockStopped();
    ClockStopped(const ClockStopped&) = delete;
    ClockStopped& operator=(const ClockStopped&) = delete;

  private:
    PlayClock* clock_;
};

}  // namespace riddle
