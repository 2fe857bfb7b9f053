// SPDX-License-Identifier: GPL-2.0-or-later
// The backend of the Windows program: whenever the game thread stops to wait it hands its frame
// to the window; it waits on events that the window's key handling and the close request set,
// reads the system's local clock, sounds the tone through waveOut and asks yes/no questions
// with a message box.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>

#include "platform/backends/win32/frame_handover.h"
#include "platform/platform.h"

namespace riddle {

class Win32Platform final : public Platform {
  public:
    Win32Platform(HWND window, FrameHandover& handover);
    ~Win32Platform() override;
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    // Hands over the frame, then blocks until a key arrives or the window is asked to close
    // (input) or returns at once (pause). Both throw QuitRequested once the window has been
    // asked to close.
    void wait_point(WaitKind kind) override;
    // The system's tick count.
    std::int64_t monotonic_ms() override;
    // Hands over the frame, then sleeps in one wait that a close request ends at once; throws
    // QuitRequested once the window has been asked to close.
    void sleep_until(std::int64_t deadline_ms) override;
    // The same, also ended by a keystroke: the key handling sets the key event.
    void sleep_until_key(std::int64_t deadline_ms) override;
    LocalTime now() override;
    void tone() override;
    bool ask_yes_no(const std::string& title, const std::string& text) override;
    // Handed to the window thread with the next frame; the window runs the clock.
    void show_title(const TitleStatus& status) override {
        handover_.set_title(status, monotonic_ms());
    }

    // Called by the window thread after it has queued a keystroke or a pointer event.
    void input_arrived() { SetEvent(key_event_); }
    // Called by the window thread when the window is asked to close or the session ends.
    void request_quit();
    // Called by the window thread when the window is minimised.
    void window_hidden() {
        hidden_ = true;
        SetEvent(key_event_);
    }
    bool take_hidden() override { return hidden_.exchange(false); }

  private:
    HWND window_;
    FrameHandover& handover_;
    HANDLE key_event_;   // auto-reset: set after each keystroke
    HANDLE quit_event_;  // manual-reset: set once for good
    std::atomic<bool> quit_{false};
    std::atomic<bool> hidden_{false};
};

}  // namespace riddle
