// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/backends/win32/window.h"

#include <windows.h>
#include <windowsx.h>

#include <memory>
#include <thread>

#include "platform/backends/win32/frame_handover.h"
#include "platform/backends/win32/full_screen.h"
#include "platform/backends/win32/picture.h"
#include "platform/backends/win32/text.h"
#include "platform/backends/win32/win32_keys.h"
#include "platform/backends/win32/win32_platform.h"
#include "platform/keys/key_dispatch.h"
#include "platform/keys/keymap.h"
#include "platform/picture/window_scale.h"
#include "platform/pointer_queue.h"
#include "platform/program_end.h"
#include "platform/settings/player_choices.h"
#include "platform/title_status.h"

namespace riddle {

namespace {

constexpr const wchar_t* kClassName = L"TwistingRiddleWindow";
constexpr const wchar_t* kTitle = L"3 Geometric Twisting Riddle";
constexpr UINT kGameOverMessage = WM_APP + 2;
// The timer that takes the notice of F2 or F3 away from the title.
constexpr UINT_PTR kNoticeTimer = 1;
constexpr int kIconResource = 1;

// What the window procedure works with; lives on the window thread's stack.
struct WindowState {
    FrameHandover* handover = nullptr;
    Win32Platform* backend = nullptr;
    Picture picture;
    FullScreen full_screen;
    HANDLE game_done = nullptr;  // set by the game thread when the game has ended
    char16_t high_surrogate = 0;
    bool pressed = false;  // the left button is held on the window (it has the mouse captured)
    int wheel = 0;         // wheel movement not yet a whole step (WHEEL_DELTA)
    SettingsStore* settings = nullptr;
    TitleClock title;
};
WindowState* state = nullptr;

Modifiers current_modifiers() {
    return {GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_MENU) < 0};
}

void queue(const std::optional<KeyEvent>& event) {
    if (event && queue_key(*event) == Queued::Yes) state->backend->input_arrived();
}

// What the key types without Ctrl and Alt, from the keyboard layout; 0 when it types nothing
// or a dead key.
char32_t unmodified_character(const MSG& message) {
    BYTE keys[256];
    if (!GetKeyboardState(keys)) return 0;
    for (const int vk : {VK_CONTROL, VK_LCONTROL, VK_RCONTROL, VK_MENU, VK_LMENU, VK_RMENU})
        keys[vk] = 0;
    wchar_t typed[4];
    const UINT scan = (static_cast<UINT>(message.lParam) >> 16) & 0xff;
    // Flag 4: leaves the keyboard state (a pending dead key) as it is.
    const int count = ToUnicode(static_cast<UINT>(message.wParam), scan, keys, typed, 4, 4);
    return count == 1 ? static_cast<char32_t>(typed[0]) : 0;
}

// Shows the title as it reads now. The clock shows the playing time of the last move: a timer
// for each new second wakes the program a dozen times a second under Wine, which the idle
// tests measure.
void show_title(HWND window) {
    SetWindowTextW(window, to_utf16(state->title.title(state->backend->monotonic_ms())).c_str());
}

// A key press from the message loop; true when it is handled here, so that the system must
// make no character or menu action of it.
bool handle_key_down(const MSG& message) {
    const auto vk = static_cast<unsigned>(message.wParam);
    const KeyPress press =
        key_press(vk, current_modifiers(), [&] { return unmodified_character(message); });
    if (!press.event) return press.handled;
    const KeyOutcome outcome = dispatch_key(*press.event, state->settings);
    switch (outcome) {
        case KeyOutcome::FullScreen:
            state->full_screen.toggle(message.hwnd);
            break;
        case KeyOutcome::ColourAid:
        case KeyOutcome::Mute:
            // The picture takes the shown palette at each paint.
            if (outcome == KeyOutcome::ColourAid) InvalidateRect(message.hwnd, nullptr, FALSE);
            // The title tells what was switched until the timer takes it away (a new switch
            // starts the timer again).
            state->title.show_notice(
                toggle_notice(outcome == KeyOutcome::ColourAid ? Toggle::ColourAid : Toggle::Mute),
                state->backend->monotonic_ms());
            show_title(message.hwnd);
            SetTimer(message.hwnd, kNoticeTimer, static_cast<UINT>(kNoticeMs), nullptr);
            break;
        case KeyOutcome::Queued:
            state->backend->input_arrived();
            break;
        case KeyOutcome::Dropped:
        case KeyOutcome::Unknown:
            break;
    }
    return press.handled;
}

void handle_character(WPARAM unit) {
    const auto c = static_cast<char16_t>(unit);
    if (c >= 0xd800 && c < 0xdc00) {
        state->high_surrogate = c;
        return;
    }
    char32_t code_point = c;
    if (c >= 0xdc00 && c < 0xe000) {
        if (state->high_surrogate == 0) return;
        code_point = 0x10000 + ((state->high_surrogate - 0xd800) << 10) + (c - 0xdc00);
    }
    state->high_surrogate = 0;
    queue(typed_character(code_point, GetKeyState(VK_SHIFT) < 0));
}

void queue_pointer(const PointerEvent& event) {
    if (pointer_queue().push(event)) state->backend->input_arrived();
}

void queue_pointer_at(HWND window, PointerKind kind, LPARAM l) {
    queue_pointer(pointer_at(picture_placement(window), kind, GET_X_LPARAM(l), GET_Y_LPARAM(l)));
}

// Wheel steps: a high-resolution wheel sends fractions of a step.
void handle_wheel(WPARAM w) {
    state->wheel += GET_WHEEL_DELTA_WPARAM(w);
    for (; state->wheel >= WHEEL_DELTA; state->wheel -= WHEEL_DELTA)
        queue_pointer({PointerKind::WheelUp});
    for (; state->wheel <= -WHEEL_DELTA; state->wheel += WHEEL_DELTA)
        queue_pointer({PointerKind::WheelDown});
}

// The session ends when this returns: the game is asked to quit and has saved when it does.
// Messages are handled meanwhile, as a failure box of the save needs its owner window.
void end_session() {
    state->backend->request_quit();
    MSG message;
    while (MsgWaitForMultipleObjects(1, &state->game_done, FALSE, INFINITE, QS_ALLINPUT) ==
           WAIT_OBJECT_0 + 1) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
}

LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case kFrameMessage:
            state->picture.take_new_frame(window, *state->handover);
            if (state->handover->take_title(state->title)) show_title(window);
            return 0;
        case WM_PAINT:
            state->picture.paint(window);
            return 0;
        case WM_TIMER:
            if (w != kNoticeTimer) break;
            KillTimer(window, kNoticeTimer);
            state->title.end_notice();
            show_title(window);
            return 0;
        case WM_ERASEBKGND:
            return 1;  // painting covers every pixel
        case WM_CHAR:
            handle_character(w);
            return 0;
        case WM_SYSCHAR:
            return 0;  // no menu bar to beep about
        case WM_LBUTTONDOWN:
            // Captured, the release reaches the window also outside it.
            SetCapture(window);
            state->pressed = true;
            queue_pointer_at(window, PointerKind::Down, l);
            return 0;
        case WM_LBUTTONUP:
            if (!state->pressed) return 0;
            state->pressed = false;
            queue_pointer_at(window, PointerKind::Up, l);
            ReleaseCapture();
            return 0;
        case WM_CAPTURECHANGED:
            // Taken away while held (another window, a box): the press ends without a gesture.
            if (state->pressed) {
                state->pressed = false;
                queue_pointer({PointerKind::Cancel});
            }
            return 0;
        case WM_MOUSEWHEEL:
            handle_wheel(w);
            return 0;
        case WM_SYSCOMMAND:
            // Alt alone would enter the (absent) menu bar and swallow the next key.
            if ((w & 0xfff0) == SC_KEYMENU) return 0;
            break;
        case WM_SIZE:
            // Minimised: a scored game in play pauses.
            if (w == SIZE_MINIMIZED && state->backend != nullptr) state->backend->window_hidden();
            break;
        case WM_GETMINMAXINFO: {
            // Never smaller than the picture: its 640x480 pixels inside the frame.
            RECT outer{0, 0, kScreenWidth, kScreenHeight};
            AdjustWindowRectEx(&outer, WS_OVERLAPPEDWINDOW, FALSE, 0);
            auto* limits = reinterpret_cast<MINMAXINFO*>(l);
            limits->ptMinTrackSize = {outer.right - outer.left, outer.bottom - outer.top};
            return 0;
        }
        case WM_DPICHANGED: {
            const RECT* suggested = reinterpret_cast<const RECT*>(l);
            SetWindowPos(window, nullptr, suggested->left, suggested->top,
                         suggested->right - suggested->left, suggested->bottom - suggested->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_CLOSE:
            // The window goes when the game has ended (after saving a scored game).
            state->backend->request_quit();
            return 0;
        case WM_QUERYENDSESSION:
            return TRUE;
        case WM_ENDSESSION:
            if (w) end_session();
            return 0;
        case kGameOverMessage:
            DestroyWindow(window);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window, message, w, l);
}

// Windows scales the window of a program that does not say it draws for the monitor's DPI
// itself, which would blur the picture. Asked of user32 by name: older systems lack it.
void declare_dpi_awareness() {
    using SetContext = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    const auto set_context = reinterpret_cast<SetContext>(
        reinterpret_cast<void*>(GetProcAddress(user32, "SetProcessDpiAwarenessContext")));
    if (set_context == nullptr || !set_context(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2))
        SetProcessDPIAware();
}

HWND create_window(HINSTANCE instance) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    // A new size moves the centred picture: the whole window is painted again, not only what
    // the new size uncovers.
    window_class.style = CS_HREDRAW | CS_VREDRAW;
    window_class.lpfnWndProc = window_procedure;
    window_class.hInstance = instance;
    window_class.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kIconResource));
    window_class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    window_class.lpszClassName = kClassName;
    if (RegisterClassExW(&window_class) == 0) return nullptr;

    const int scale =
        initial_window_scale(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;
    RECT outer{};
    outer.right = kScreenWidth * scale;
    outer.bottom = kScreenHeight * scale;
    AdjustWindowRectEx(&outer, kStyle, FALSE, 0);
    return CreateWindowExW(0, kClassName, kTitle, kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                           outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                           instance, nullptr);
}

int run_game_thread(void (*game)(), HWND window, HANDLE done) {
    const int status = run_to_exit_status(game);
    SetEvent(done);
    PostMessageW(window, kGameOverMessage, 0, 0);
    return status;
}

}  // namespace

int run_in_window(void (*game)(), SettingsStore& settings) {
    declare_dpi_awareness();
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WindowState window_state;
    window_state.settings = &settings;
    state = &window_state;
    HWND window = create_window(instance);
    if (window == nullptr) {
        MessageBoxW(nullptr, L"The game's window could not be made.", kTitle, MB_ICONERROR);
        state = nullptr;
        return 1;
    }
    FrameHandover handover(window);
    Win32Platform backend(window, handover);
    window_state.handover = &handover;
    window_state.backend = &backend;
    window_state.game_done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    set_platform(&backend);
    ShowWindow(window, SW_SHOWNORMAL);

    int status = 0;
    std::thread game_thread(
        [&] { status = run_game_thread(game, window, window_state.game_done); });
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        const bool key_down = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
        if (key_down && message.hwnd == window && handle_key_down(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    game_thread.join();
    set_platform(nullptr);
    CloseHandle(window_state.game_done);
    state = nullptr;
    return status;
}

}  // namespace riddle
