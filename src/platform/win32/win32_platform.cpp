// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/win32/win32_platform.h"

#include "platform/failure.h"
#include "platform/player_choices.h"
#include "platform/pointer_queue.h"
#include "platform/tone_samples.h"
#include "platform/win32/text.h"
#include "platform/win32/tone.h"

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
        while (!quit_ && !input_waiting()) WaitForMultipleObjects(2, events, FALSE, INFINITE);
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
