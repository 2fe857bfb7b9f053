// SPDX-License-Identifier: GPL-2.0-or-later
#include "saves/solve_playback.h"

#include <cstdint>
#include <string>

#include "core/game_kept.h"
#include "core/play_screen.h"
#include "core/state.h"
#include "core/turn_history.h"
#include "platform/key_queue.h"
#include "platform/platform.h"
#include "ui/keyboard.h"

namespace riddle {

namespace {

bool barred = false;

// Hands the picture over and waits until `due` by the monotonic clock, or until a key is
// typed: the key, or "" when the time came.
std::string wait_for_step(std::int64_t due) {
    platform().wait_point(WaitKind::Pause);
    for (;;) {
        if (!key_queue().empty()) {
            std::string key = read_key();
            if (!key.empty()) return key;
        }
        if (platform().monotonic_ms() >= due) return {};
        platform().sleep_until_key(due);
    }
}

}  // namespace

void play_back(const SolveLog& log, int speed) {
    const GameKept kept;
    set_up_log_start(log);
    // The play screen as the game began: the face and the cursor of its first turn.
    K = 1;
    CSX = 1;
    CSY = 1;
    for (const SolveEvent& event : log.events)
        if (event.kind == SolveEventKind::Turn) {
            K = event.step.face;
            CSX = event.step.column;
            CSY = event.step.row;
            break;
        }
    draw_play_screen();
    TurnHistory history;
    const std::int64_t start = platform().monotonic_ms();
    for (const SolveEvent& event : log.events) {
        for (std::string key = wait_for_step(start + event.ms / speed); !key.empty();
             key = wait_for_step(start + event.ms / speed))
            if (key == kKeyEsc) return;
        apply_solve_event(event, history);
        repaint_board();
    }
    while (await_key() != kKeyEsc) {
    }
}

bool playback_offered() {
    return !barred;
}

PlaybackBarred::PlaybackBarred() {
    barred = true;
}

PlaybackBarred::~PlaybackBarred() {
    barred = false;
}

}  // namespace riddle
