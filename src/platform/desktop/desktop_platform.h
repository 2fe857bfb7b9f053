// SPDX-License-Identifier: GPL-2.0-or-later
// The backend of the real program: whenever the game thread stops to wait it hands its frame
// to the window; it waits on a condition variable that the window's key handling and the close
// button notify, reads the system clock, sounds the tone through PulseAudio and asks yes/no
// questions with a desktop dialog.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "platform/picture/frame_handover.h"
#include "platform/platform.h"

namespace riddle {

class DesktopPlatform final : public Platform {
  public:
    explicit DesktopPlatform(FrameHandover& handover) : handover_(handover) {}

    // Hands over the frame, then blocks until a key arrives or the window is asked to close
    // (input) or returns at once (pause). Both throw QuitRequested once the window has been
    // asked to close.
    void wait_point(WaitKind kind) override;
    std::int64_t monotonic_ms() override;
    // Hands over the frame, then sleeps until the deadline; a request to close the window
    // ends the sleep at once and throws QuitRequested.
    void sleep_until(std::int64_t deadline_ms) override;
    // The same, also ended by a keystroke: the key handling's notification wakes it.
    void sleep_until_key(std::int64_t deadline_ms) override;
    LocalTime now() override;
    void tone() override;
    bool ask_yes_no(const std::string& title, const std::string& text) override;
    // Handed to the window thread with the next frame; the window runs the clock.
    void show_title(const TitleStatus& status) override {
        handover_.set_title(status, monotonic_ms());
    }

    // Called by the window thread after it has queued a keystroke or a pointer event.
    void input_arrived();
    // Called by the window thread when the window is asked to close.
    void request_quit();
    // Called by the window thread when the window is hidden (minimised, unmapped).
    void window_hidden();
    bool take_hidden() override;

  private:
    // Hands over the frame, then sleeps until the deadline, a quit request or `woken`; throws
    // QuitRequested once a quit has been requested.
    template <class Woken>
    void sleep_until_or(std::int64_t deadline_ms, Woken woken);

    FrameHandover& handover_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::atomic<bool> quit_{false};
    std::atomic<bool> hidden_{false};
};

}  // namespace riddle
