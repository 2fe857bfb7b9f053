// SPDX-License-Identifier: GPL-2.0-or-later
// The seam between the game and the machine it runs on. Only the backends behind this
// interface touch the window, the clock, sound, dialogs or processes; everything above it runs
// unchanged against the headless backend used by the tests and riddle-replay.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/title_status.h"

namespace riddle {

// Local calendar date and time of day, to the millisecond.
struct LocalTime {
    int year = 2000;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// Where the game waits. An input wait point begins when the key queue is found empty twice in
// a row; a pause wait point when a timed or counted pause begins.
enum class WaitKind { Input, Pause };

class Platform {
  public:
    virtual ~Platform() = default;

    // The game reached a wait point. The window backend hands the frame to the window and, at an
    // input wait point, blocks until a key arrives or the player asks the window to close; the
    // headless backend runs its script. Once the player has asked the window to close, the
    // window backend throws QuitRequested (platform/failure.h) here.
    virtual void wait_point(WaitKind kind) = 0;

    // Milliseconds of a clock that only moves forward (not the local time of day, which the
    // user may set); its start is the backend's choice.
    virtual std::int64_t monotonic_ms() = 0;

    // Hands over the frame like a pause wait point, then sleeps in one wait until
    // monotonic_ms() reaches `deadline_ms` (at once when it has). The headless backend moves its
    // clock there instead. Like wait_point, throws QuitRequested once a quit has been requested,
    // also while sleeping.
    virtual void sleep_until(std::int64_t deadline_ms) = 0;

    // The same sleep, ended at once also by a keystroke waiting in the key queue or arriving
    // meanwhile (a pointer event does not end it); the keystroke stays in the queue. The
    // headless backend moves its clock to the deadline only when no keystroke waits.
    virtual void sleep_until_key(std::int64_t deadline_ms) = 0;

    // The local date and time now.
    virtual LocalTime now() = 0;

    // A 900 Hz tone of 500 ms; returns when it has ended.
    virtual void tone() = 0;

    // A yes/no question box; true for Yes.
    virtual bool ask_yes_no(const std::string& title, const std::string& text) = 0;

    // The play loop says whether a scored game is in play. While one is, a backend asked to keep
    // the game now (the web page being hidden or closed) throws KeepRequested (platform/failure.h)
    // at the next input wait point; the play loop saves the game as Esc does and goes on.
    virtual void offer_keep(bool scored_game_in_play) { (void)scored_game_in_play; }

    // Whether the window has been hidden (minimised, unmapped) since the last call. An input wait
    // point returns once it has: the game then pauses a scored game in play.
    virtual bool take_hidden() { return false; }

    // A turn or a face step of the scored game in play has just been drawn: what the game would
    // save has changed. A backend that keeps the game in play as it goes (the web page) schedules
    // its next keep here.
    virtual void game_changed() {}

    // What the window's title shows after the window's name from now on. A status with a clock
    // runs on by itself: the backend shows each new second of it without the game.
    virtual void show_title(const TitleStatus& status) { (void)status; }

    // Whether the backend keeps the scored game in play itself as it goes (the web page's timed
    // keep, through game_changed): the game then writes no record of it.
    virtual bool keeps_game_in_play() const { return false; }

    // The game says whether the saved-game files are free to be replaced from outside (the web
    // page's import): true on the title and the main menu, where no game is in play and no save
    // runs.
    virtual void files_free(bool free) { (void)free; }

    // A save or a clean-up has just replaced the saved-game files in the working directory and
    // flushed them, its stages and commit mark gone: called once per change. A backend whose
    // files live in memory stores them now; on a real disk the flush already did.
    virtual void files_flushed() {}

    // The files of the game's data folder (the records) have just changed. A backend whose files
    // live in memory (the web page) keeps them now.
    virtual void data_changed() {}

    // A text file the game has just written for the player to take away (a solve written out),
    // as `name` and its `text`. A backend whose files the player cannot reach (the web page)
    // offers it as a download and copies the text.
    virtual void offer_file(const std::string& name, const std::string& text) {
        (void)name;
        (void)text;
    }

    // Work the game leaves for later, off the key's path: run on the game thread at the first
    // input wait point at which monotonic_ms() has reached `due_ms`, after the frame has been
    // handed over. One piece at a time: a new one replaces the one waiting. A backend that
    // sleeps at input wait points sleeps no longer than the work's due time, and without work
    // waiting it sleeps until a key. The web page runs none.
    void defer_work(std::int64_t due_ms, std::function<void()> work);
    void cancel_work();

  protected:
    // For the backends at an input wait point: runs the waiting work when it is due by `now_ms`;
    // returns the due time of work still waiting.
    std::optional<std::int64_t> run_due_work(std::int64_t now_ms);

  private:
    std::function<void()> work_;
    std::int64_t work_due_ms_ = 0;
};

// The backend in use. Installed once before the game starts; installing one also makes a write
// beyond the file-size limit fail instead of ending the program (SIGXFSZ ignored).
Platform& platform();
void set_platform(Platform* backend);

}  // namespace riddle
