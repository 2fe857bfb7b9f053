// SPDX-License-Identifier: GPL-2.0-or-later
// The backend of the game in a web page. The game runs on the page's thread; at every wait
// point it hands the frame to the canvas and yields to the browser (ASYNCIFY) until a key
// arrives or the pause is over, so the page stays responsive and idle while it waits.
#pragma once

#include <cstdint>

#include "platform/frame.h"
#include "platform/platform.h"

namespace riddle {

class WebPlatform final : public Platform {
  public:
    // Input: yields until a key is queued or the page asks for the scored game in play to be
    // kept (then throws KeepRequested). Pause: only shows the frame.
    void wait_point(WaitKind kind) override;
    std::int64_t monotonic_ms() override;
    // Shows the frame and yields to the browser once, for the whole sleep.
    void sleep_until(std::int64_t deadline_ms) override;
    LocalTime now() override;
    // Web Audio, once the player has pressed a key (browsers allow sound only after one). The
    // page being hidden or closed ends the wait for it at once, so that the game is kept then
    // and not half a second later, when a phone may have killed the page.
    void tone() override;
    // window.confirm with the title above the text.
    bool ask_yes_no(const std::string& title, const std::string& text) override;
    void offer_keep(bool scored_game_in_play) override;
    void files_free(bool free) override;
    // Stores the files of the working directory in the browser's storage; the first refusal
    // gets the failure report, and the games then live in memory for this visit. A save of a
    // game being kept does not wait: the page may be gone before the store would report.
    void files_flushed() override;

    // Makes the directory of the saved games, backed by the browser's storage (IndexedDB),
    // loads what it holds and makes it the working directory. A browser that refuses storage
    // gets the failure report; the games then live in memory for this visit.
    void open_storage();

    // Shows the last frame and tells the page the game has ended; the page offers to start again.
    void game_ended(int status);

  private:
    // Draws the frame buffer on the canvas when it changed since the last time.
    void present();

    FrameWatch watch_;
    bool storage_ok_ = false;
    bool keeping_ = false;  // from a KeepRequested thrown to the next wait point
};

}  // namespace riddle
