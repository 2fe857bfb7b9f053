// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/play.h"

#include <algorithm>
#include <optional>

#include "core/cursor.h"
#include "core/play_screen.h"
#include "core/scramble.h"
#include "core/state.h"
#include "core/turn_history.h"
#include "core/turn_selection.h"
#include "platform/failure.h"
#include "platform/platform.h"
#include "saves/game_journal.h"
#include "saves/records_file.h"
#include "saves/save_game.h"
#include "saves/solve_log_file.h"
#include "saves/solve_playback.h"
#include "screen/screen.h"
#include "store/journal/journal_pacing.h"
#include "ui/clock.h"
#include "ui/elapsed_time.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/over_screen.h"
#include "ui/play_clock.h"
#include "ui/window_title.h"

namespace riddle {

namespace {

// Stores the summary fields of a save with the playing time `total` in `item`.
void summary_of(const std::string& total, STOCKITEM& item) {
    set_field(item.TIME, total);
    item.DVNO = static_cast<std::int16_t>(round_even(CAT));
    item.DIFIC = static_cast<std::int16_t>(round_even(NANI));
}

// Adds the play period up to `end` to `total` and stores the summary fields of a save in `item`.
void summary_at(const std::string& end, std::string& total, STOCKITEM& item) {
    ZIKAN(STARTD, STARTDATE, STARTTIME, total, end);
    summary_of(total, item);
}

// Adds the play period that ends now to TTIME and stores the summary fields of a save.
void close_play_period() {
    ENDTIME = time_text();
    summary_at(ENDTIME, TTIME, STOCKRECORD);
}

void start_play_period() {
    STARTTIME = time_text();
    STARTDATE = date_text();
    STARTD = STARTDATE.substr(3, 2);
}

TurnHistory history;

// The playing time when the clock last started, and monotonic_ms() then: the title's clock and
// the solve log's times. While help or the pause stops the clock, the time stands still.
std::int64_t title_played_ms = 0;
std::int64_t title_start_ms = 0;
bool title_clock_stopped = false;

// The playing time now, by the monotonic clock.
std::int64_t played_ms_now() {
    if (title_clock_stopped) return title_played_ms;
    return title_played_ms + platform().monotonic_ms() - title_start_ms;
}

// The scored game in the window's title: the player, the playing time and the turns that stand.
void show_game_title(bool running) {
    show_play_title(field_text(STOCKRECORD.NAME), played_ms_now(), history.standing(), running);
}

// The scored game's clock, stopped while help or the pause covers the game: a stop adds the
// period played to TTIME, a restart begins a new one; the title's clock stops and goes on with it.
class GameClock final : public PlayClock {
  public:
    void stop() override {
        close_play_period();
        title_played_ms = played_ms_now();
        title_clock_stopped = true;
        show_game_title(false);
        stopped_ = true;
    }
    void restart() override {
        start_play_period();
        title_start_ms = platform().monotonic_ms();
        title_clock_stopped = false;
        show_game_title(true);
        stopped_ = false;
    }
    bool stopped() const { return stopped_; }

  private:
    bool stopped_ = false;
};

GameClock game_clock;

// Lends the game's clock to the screens that cover the game, for as long as it lives.
class ClockLoan {
  public:
    explicit ClockLoan(bool scored) { lend_play_clock(scored ? &game_clock : nullptr); }
    ~ClockLoan() { lend_play_clock(nullptr); }
    ClockLoan(const ClockLoan&) = delete;
    ClockLoan& operator=(const ClockLoan&) = delete;
};

JournalPacing pacing;

// Writes the game to its journal as a save would store it now, leaving the play period running.
// While the clock is stopped, TTIME already holds every second played.
void journal_now() {
    pacing.written(platform().monotonic_ms());
    std::string total = TTIME;
    STOCKITEM item = STOCKRECORD;
    if (game_clock.stopped())
        summary_of(total, item);
    else
        summary_at(time_text(), total, item);
    write_journal(RCNO, C, CAT, item, JournalWrite::AsItGoes);
    write_solve_log();
}

// The game has changed: it is written to the journal once the frame is shown, at most once a
// second.
void journal_soon() {
    if (platform().keeps_game_in_play()) return;
    if (const auto due = pacing.changed(platform().monotonic_ms()))
        platform().defer_work(*due, journal_now);
}

// Saves the game as STOCKRECORD and C stand. The journal first becomes exactly what the save
// writes, so that a start after a cut anywhere in the save finds the game saved or brings back
// the same bytes; it goes once the save is on the disk. A backend that keeps the game itself
// has no journal.
void save_game() {
    platform().cancel_work();
    pacing.reset();
    const bool journalled = !platform().keeps_game_in_play();
    if (journalled) write_journal(RCNO, C, CAT, STOCKRECORD, JournalWrite::BeforeSave);
    if (KAKIDASI1(RCNO, C, CAT, STOCKRECORD) && journalled) forget_journal();
    // The solve log goes with the journal: a backend that keeps the game itself stores the two
    // files and nothing else.
    if (journalled) write_solve_log();
}

void save_on_leaving() {
    close_play_period();
    save_game();
}

// Saves the game as Esc would and plays on. A new game keeps the record it was given, so that
// every later save of it updates that record; the play period starts again, so that the time
// already added to TTIME is not counted twice.
void keep_game() {
    save_on_leaving();
    if (RCNO == 0) RCNO = STOCKRECORD.RECNO;
    start_play_period();
}

// The pause of P. A keep the backend asks for meanwhile (the page hidden, or its timed keep
// due) is made, and the pause goes on.
void pause_game() {
    for (;;) {
        try {
            show_pause();
            return;
        } catch (const KeepRequested&) {
            keep_game();
        }
    }
}

// Tells the backend, for as long as it lives, whether it may ask for the game to be kept.
class KeepOffer {
  public:
    explicit KeepOffer(bool scored) { platform().offer_keep(scored); }
    ~KeepOffer() { platform().offer_keep(false); }
    KeepOffer(const KeepOffer&) = delete;
    KeepOffer& operator=(const KeepOffer&) = delete;
};

// The game just completed enters the records, before its save: a cut between the two leaves
// the record and the game's own record, which the next start saves as completed.
void enter_records() {
    const SolveLog* log = solve_log_in_play();
    if (!log) return;
    const SolveRecord record{*log, static_cast<int>(played_ms_of(TTIME) / 1000),
                             static_cast<int>(history.standing()), date_text()};
    // A notice about the records file takes the screen: the congratulations come back after it.
    if (add_record(record)) OMEDETOU();
}

void completion() {
    show_game_title(false);
    platform().offer_keep(false);
    lend_play_clock(nullptr);
    OMEDETOU();
    close_play_period();
    enter_records();
    set_field(STOCKRECORD.RMKS, "Comp");
    save_game();
    SYUURYOU = 1;
    PUSHKEY = "";
    PUSHKEY = await_key();
}

// Moves the cursor one cell along a coordinate, or beeps at the edge of the face.
void step_cursor(float& coordinate, float edge, float step) {
    if (coordinate != edge) {
        coordinate += step;
        KARSOL(CSX, CSY, CAT, P2, CARSOL, CARSOLCLR);
    } else {
        beep();
    }
}

// Takes back the last turn, or turns again the one taken back last; beeps when there is none.
// True when a turn was taken back or made again.
bool undo_or_redo(bool undo) {
    const std::optional<TurnStep> step = undo ? history.take_back() : history.take_again();
    if (!step) {
        beep();
        return false;
    }
    if (undo)
        turn_back(*step);
    else
        turn_again(*step);
    log_solve_event({undo ? SolveEventKind::Undo : SolveEventKind::Redo, played_ms_now(), {}});
    return true;
}

// Acts on a key of the play loop; true when it turned a layer, took a turn back or made it again,
// or stepped the face: the moves after which the game in play is kept.
bool act_on_key(const std::string& key) {
    const float n = CAT;
    if (key == "9") {
        K = K + 1;
        if (K == 7) K = 1;
        repaint_board();
        return true;
    }
    if (key == "7") {
        K = K - 1;
        if (K == 0) K = 6;
        repaint_board();
        return true;
    }
    if (key == "4" || key == "6" || key == "8" || key == "2") {
        const TurnStep step = step_here(key[0]);
        history.made(step);
        turn_key(key[0]);
        log_solve_event({SolveEventKind::Turn, played_ms_now(), step});
        return true;
    }
    if (key == kKeyBackspace || key == kKeyCtrlZ) return undo_or_redo(true);
    if (key == kKeyCtrlY) return undo_or_redo(false);
    if (key == kKeyRight) {
        step_cursor(CSX, n, 1);
    } else if (key == kKeyLeft) {
        step_cursor(CSX, 1, -1);
    } else if (key == kKeyUp) {
        step_cursor(CSY, n, 1);
    } else if (key == kKeyDown) {
        step_cursor(CSY, 1, -1);
    } else if (key == kKeyEsc) {
        if (NANI != 0) save_on_leaving();
        SYUURYOU = 1;
    } else if ((key == "p" || key == "P") && NANI != 0) {
        pause_game();
    }
    return false;
}

void set_up_play_screen() {
    // A cursor kept from a larger earlier game is brought onto the new, smaller face.
    CSX = std::min(CSX, CAT);
    CSY = std::min(CSY, CAT);
    draw_play_screen();
    start_play_period();
    if (NANI != 0) {
        title_played_ms = played_ms_of(TTIME);
        title_start_ms = platform().monotonic_ms();
        title_clock_stopped = false;
        show_game_title(true);
    }
}

}  // namespace

void play_game(const TurnHistory& earlier) {
    history = earlier;
    set_up_play_screen();
    SYUURYOU = 0;
    const KeepOffer offer(NANI != 0);
    const ClockLoan loan(NANI != 0);
    std::optional<PlaybackBarred> no_playback;
    if (NANI != 0) no_playback.emplace();
    for (;;) {
        try {
            CHECK = await_key();
        } catch (const KeepRequested&) {
            keep_game();
            continue;
        } catch (const QuitRequested&) {
            // The window is closing: keep the game as Esc would, then end the run.
            if (NANI != 0) save_on_leaving();
            throw;
        }
        const bool changed = act_on_key(CHECK);
        repaint_board();
        if (NANI != 0 && changed) {
            show_game_title(true);
            platform().game_changed();
            journal_soon();
        }
        if (NANI != 0) {
            KANSEI = 0;
            KANSEICHK(KANSEI, CAT);
            if (KANSEI == 1) completion();
        }
        if (SYUURYOU == 1) {
            A.destroy();
            C.destroy();
            clear_screen();
            return;
        }
    }
}

}  // namespace riddle
