// SPDX-License-Identifier: GPL-2.0-or-later
// The frames the game hands to the window. Whenever the game thread stops to wait (an input
// wait point, a pause, a tone, a question box) the picture is whole: it copies the frame buffer,
// if it changed, to a pending slot and signals an eventfd that the window thread polls beside
// the X connection. The window thread takes the newest pending frame; it never reads the frame
// buffer itself, so it never shows a picture the game is still drawing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/local_clock.h"
#include "platform/picture/pending_frame.h"
#include "platform/title_status.h"

namespace riddle {

class FrameHandover {
  public:
    // Throws std::system_error when no eventfd can be made.
    FrameHandover();
    ~FrameHandover();
    FrameHandover(const FrameHandover&) = delete;
    FrameHandover& operator=(const FrameHandover&) = delete;

    // Game thread: hands over the frame buffer when it changed since the last handover, and the
    // title's status when a new one waits.
    void hand_over();
    // Game thread: a new status for the title, given at `now_ms`, handed over with the next frame.
    void set_title(TitleStatus status, std::int64_t now_ms) {
        title_.put(std::move(status), now_ms);
    }
    // Any thread: wakes the window thread without a frame (the game has ended).
    void wake();

    // Window thread: the descriptor to poll; it turns readable after a handover or a wake.
    int fd() const { return fd_; }
    // Window thread: makes the descriptor unreadable again. Call before take(), so that a
    // handover after the take is not missed.
    void clear();
    // Window thread: swaps the newest frame handed over since the last take into `into`;
    // false when there is none.
    bool take(std::unique_ptr<FramePixels>& into) { return pending_.take(into); }
    // Window thread: sets `clock` to the status handed over since the last take, if any.
    bool take_title(TitleClock& clock) { return title_.take(clock); }

  private:
    void signal();

    int fd_;
    PendingFrame pending_;
    PendingTitle title_;
};

// Window thread: takes the title handed over, if any, and gives the title as it reads now to
// `show` when it differs from `shown` (a new status, the clock's next second, a notice come or
// gone), which then holds it; returns the poll timeout until the title next changes by itself
// (-1: never, sleep until something arrives).
template <class Show>
int update_title(FrameHandover& handover, TitleClock& title, std::string& shown, Show show) {
    const std::int64_t now = steady_ms();
    handover.take_title(title);
    std::string text = title.title(now);
    if (text != shown) {
        show(text);
        shown = std::move(text);
    }
    const std::optional<std::int64_t> next = title.next_change_ms(now);
    return next ? static_cast<int>(std::max<std::int64_t>(*next - now, 0)) : -1;
}

}  // namespace riddle
