// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/backends/win32/win32_platform.h"

#include <algorithm>

#include "platform/backends/win32/text.h"
#include "platform/backends/win32/tone.h"
#include "platform/failure.h"
#include "platform/key_queue.h"
#include "platform/pointer_queue.h"
#include "platform/settings/player_choices.h"
#include "platform/sound/tone_samples.h"

namespace riddle {

Win32Platform::Win32Platform(HWND window, FrameHandover& handover)
    : window_(window),
      handover_(handover),
      key_event_(CreateEventW(nullptr, FALSE, FALSE, nullptr)),
      quit_event_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

Win32Platform::~Win32Platform() {
    CloseHandle(key_event_);
    CloseHandle(quit_event_);
}

void Win32Platform::wait_point(WaitKind kind) {
    handover_.hand_over();
    if (kind == WaitKind::Input) {
        // A key pushed after the check below sets the event, so the wait cannot miss it.
        const HANDLE events[] = {key_event_, quit_event_};
        // The frame is out: now the work that was left for later, then one wait until a key or
        // the next work's due time.
        std::optional<std::int64_t> due = run_due_work(monotonic_ms());
        while (!quit_ && !hidden_ && !input_waiting()) {
            const DWORD timeout =
                due ? static_cast<DWORD>(std::max<std::int64_t>(0, *due - monotonic_ms()))
                    : INFINITE;
            if (WaitForMultipleObjects(2, events, FALSE, timeout) == WAIT_TIMEOUT)
                due = run_due_work(monotonic_ms());
        }
    }
    if (quit_) throw QuitRequested{};
}

std::int64_t Win32Platform::monotonic_ms() {
    return static_cast<std::int64_t>(GetTickCount64());
}

void Win32Platform::sleep_until(std::int64_t deadline_ms) {
    handover_.hand_over();
    const std::int64_t left = deadline_ms - monotonic_ms();
    if (left > 0) WaitForSingleObject(quit_event_, static_cast<DWORD>(left));
    if (quit_) throw QuitRequested{};
}

void Win32Platform::sleep_until_key(std::int64_t deadline_ms) {
    handover_.hand_over();
    // A key pushed after the check sets the event, so the wait cannot miss it; a pointer event
    // sets it too and only begins the wait again.
    const HANDLE events[] = {key_event_, quit_event_};
    for (;;) {
        const std::int64_t left = deadline_ms - monotonic_ms();
        if (quit_ || !key_queue().empty() || left <= 0) break;
        WaitForMultipleObjects(2, events, FALSE, static_cast<DWORD>(left));
    }
    if (quit_) throw QuitRequested{};
}

LocalTime Win32Platform::now() {
    SYSTEMTIME t{};
    GetLocalTime(&t);
    return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds};
}

void Win32Platform::tone() {
    handover_.hand_over();
    if (muted())
        Sleep(kToneLengthMs);
    else
        play_tone();
}

bool Win32Platform::ask_yes_no(const std::string& title, const std::string& text) {
    handover_.hand_over();
    return MessageBoxW(window_, to_utf16(text).c_str(), to_utf16(title).c_str(),
                       MB_YESNO | MB_ICONWARNING | MB_SETFOREGROUND) == IDYES;
}

void Win32Platform::request_quit() {
    quit_ = true;
    SetEvent(quit_event_);
}

}  // namespace riddle
