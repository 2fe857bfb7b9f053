// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/play_clock.h"

namespace riddle {

namespace {
PlayClock* lent_clock = nullptr;
}

void lend_play_clock(PlayClock* clock) {
    lent_clock = clock;
}

bool play_clock_lent() {
    return lent_clock != nullptr;
}

ClockStopped::ClockStopped() : clock_(lent_clock) {
    if (clock_ == nullptr) return;
    lent_clock = nullptr;
    clock_->stop();
}

ClockStopped::~ClockStopped() {
    if (clock_ == nullptr) return;
    clock_->restart();
    lent_clock = clock_;
}

}  // namespace riddle
