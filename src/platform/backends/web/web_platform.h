// SPDX-License-Identifier: GPL-2.0-or-later
// The backend of the game in a web page. The game runs on the page's thread; at every wait
// point it hands the frame to the canvas and yields to the browser (ASYNCIFY) until a key
// arrives or the pause is over, so the page stays responsive and idle while it waits.
#pragma once

#include <cstdint>

#include "platform/frame.h"
#include "platform/picture/placement.h"
#include "platform/platform.h"

namespace riddle {

class WebPlatform final : public Platform {
  public:
    // Input: yields until a key is queued or the scored game in play is to be kept, because the
    // page asks for it or a timed keep is due (then throws KeepRequested). Pause: only shows the
    // frame.
    void wait_point(WaitKind kind) override;
    std::int64_t monotonic_ms() override;
    // Shows the frame and yields to the browser once, for the whole sleep.
    void sleep_until(std::int64_t deadline_ms) override;
    // The same, also ended by a key: the page's key handling wakes it.
    void sleep_until_key(std::int64_t deadline_ms) override;
    LocalTime now() override;
    // Web Audio, once the player has pressed a key (browsers allow sound only after one). The
    // page being hidden or closed ends the wait for it at once, so that the game is kept then
    // and not half a second later, when a phone may have killed the page.
    void tone() override;
    // window.confirm with the title above the text.
    bool ask_yes_no(const std::string& title, const std::string& text) override;
    // A game no longer offered for keeping drops its timed keep.
    void offer_keep(bool scored_game_in_play) override;
    // Keeps the game in play as it goes, so that a page killed or closed with no event loses
    // at most the last second: the first change since the last keep arms a timer of a second,
    // at whose end the game is woken and kept as a hidden page's is (one store, committed at
    // once). Changes meanwhile join that keep; once it is made, nothing runs until the next.
    void game_changed() override;
    bool keeps_game_in_play() const override { return true; }
    // Whether the page has been hidden since the last call; a wait for input returns once it
    // has (after the keep the hiding asks for).
    bool take_hidden() override;
    void files_free(bool free) override;
    // The page runs the clock.
    void show_title(const TitleStatus& status) override;
    // Stores the files of the working directory in the browser's storage; the first refusal
    // gets the failure report, and the games then live in memory for this visit. A save of a
    // game being kept does not wait: the page may be gone before the store would report.
    void files_flushed() override;
    // Keeps the records of the data folder in the page's localStorage.
    void data_changed() override;
    // A download of the file, its text copied to the clipboard.
    void offer_file(const std::string& name, const std::string& text) override;

    // Reads the page's settings text (the browser's storage) into the run's settings store, as
    // the desktop reads its file: the colour-vision aid, the mute and the keys of one's own, its
    // mistakes told once. Each change is kept in the browser's storage.
    void load_settings();

    // Makes the directory of the saved games, backed by the browser's storage (IndexedDB),
    // loads what it holds and makes it the working directory. A browser that refuses storage
    // gets the failure report; the games then live in memory for this visit.
    void open_storage();

    // The data folder (the records): in memory, its files kept in the page's localStorage and
    // put back here at the start, apart from the saved games' storage, which holds the two files
    // alone.
    static constexpr const char* kDataDirectory = "/data";

    // Shows the last frame and tells the page the game has ended; the page offers to start again.
    void game_ended(int status);

  private:
    // Draws the frame buffer on the canvas when it, the shown palette, the scaling or the space
    // the page gives a filling picture changed since the last time.
    void present();
    // Whether the game is to be kept now: the page asked for it, or the timed keep is due.
    bool keep_wanted();
    // Disarms the timed keep, due or not.
    void drop_timed_keep();

    FrameWatch watch_;
    bool shown_aid_ = false;
    Scaling shown_scaling_ = Scaling::Whole;
    int shown_width_ = kScreenWidth;  // of the picture on the canvas
    int shown_height_ = kScreenHeight;
    bool storage_ok_ = false;
    bool keeping_ = false;     // from a KeepRequested thrown to the next wait point
    bool keep_armed_ = false;  // a timed keep is armed or due
};

}  // namespace riddle
