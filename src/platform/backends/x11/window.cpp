// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/backends/x11/window.h"

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <link.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/backends/x11/key_lookup.h"
#include "platform/backends/x11/presenter.h"
#include "platform/backends/x11/title_bar.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/window_start.h"
#include "platform/frame.h"
#include "platform/keys/window_keys.h"
#include "platform/picture/frame_handover.h"
#include "platform/picture/window_scale.h"
#include "platform/pointer_queue.h"
#include "platform/program_end.h"
#include "platform/title_status.h"

namespace riddle {

namespace {

// How long the program waits for the game to save and end once the display is lost.
constexpr auto kEndWait = std::chrono::seconds(10);
constexpr int kDisplayLostStatus = 1;

DesktopPlatform* backend = nullptr;
SettingsStore* settings = nullptr;
std::atomic<Display*> window_display{nullptr};
// The window's title: the game's status and a notice of F2 or F3 (window thread only).
TitleClock title_clock;
std::atomic<bool> game_over{false};
int game_status = 0;  // written by the game thread before game_over is set
std::mutex game_end_mutex;
std::condition_variable game_end;

void run_game_thread(void (*game)(), FrameHandover* handover) {
    game_status = run_to_exit_status(game);
    {
        std::lock_guard<std::mutex> hold(game_end_mutex);
        game_over = true;
    }
    game_end.notify_all();
    handover->wake();
}

// The window cannot go on (the display is lost, freeglut failed): asks the game to quit, which
// saves a scored game in play, waits a while for it to end, and ends the program with one line
// on stderr. The game thread draws into memory only, so it needs no window to finish. A second
// caller (another thread meeting the same loss) waits for the first to end the program.
[[noreturn]] void end_without_window(const char* reason) {
    static std::atomic<bool> ending{false};
    if (ending.exchange(true))
        for (;;) std::this_thread::sleep_for(kEndWait);
    backend->request_quit();
    bool ended = false;
    {
        std::unique_lock<std::mutex> lock(game_end_mutex);
        ended = game_end.wait_for(lock, kEndWait, [] { return game_over.load(); });
    }
    std::fprintf(stderr, "twisting-riddle: %s%s\n", reason,
                 ended ? "" : "; the game did not end in time");
    std::fflush(nullptr);
    std::_Exit(kDisplayLostStatus);
}

void on_key() {
    const KeyLookup key = last_key_lookup();
    switch (press_window_key(key.keysym, key.state, *settings, *backend, title_clock)) {
        case WindowKeyAction::ToggleFullScreen:
            glutFullScreenToggle();
            break;
        case WindowKeyAction::ShowInNewPalette:
            present_in_new_palette();
            break;
        case WindowKeyAction::Nothing:
            break;
    }
}

void on_keyboard(unsigned char, int, int) {
    on_key();
}
void on_special(int, int, int) {
    on_key();
}

void queue_pointer(const PointerEvent& event) {
    if (pointer_queue().push(event)) backend->input_arrived();
}

// The left button presses and releases on the picture; the wheel steps.
void on_mouse(int button, int state, int x, int y) {
    if (button != GLUT_LEFT_BUTTON) return;
    queue_pointer(pointer_at(picture_placement(),
                             state == GLUT_DOWN ? PointerKind::Down : PointerKind::Up, x, y));
}

void on_wheel(int, int direction, int, int) {
    queue_pointer({direction > 0 ? PointerKind::WheelUp : PointerKind::WheelDown});
}

// The window minimised or unmapped: a scored game in play pauses.
void on_window_status(int state) {
    if (state == GLUT_HIDDEN) backend->window_hidden();
}

// The window's class names the program, as its desktop entry's StartupWMClass does, so that
// docks and task bars match the two; the window is never made smaller than the picture.
void set_window_hints(Display* display, ::Window window) {
    char name[] = "twisting-riddle";
    XClassHint class_hint{name, name};
    XSetClassHint(display, window, &class_hint);
    XSizeHints* size_hints = XAllocSizeHints();
    if (size_hints == nullptr) return;
    long supplied = 0;
    XGetWMNormalHints(display, window, size_hints, &supplied);
    size_hints->flags |= PMinSize;
    size_hints->min_width = kScreenWidth;
    size_hints->min_height = kScreenHeight;
    XSetWMNormalHints(display, window, size_hints);
    XFree(size_hints);
}

// The window thread's loop: it sleeps in poll() until the X connection has something to read,
// the game hands over a frame, a quit signal arrives or the title's clock shows a new second,
// and runs until the game ends, the window is closed or a quit signal has arrived.
void run_window_loop(FrameHandover& handover, const QuitSignals& signals) {
    Display* display = glXGetCurrentDisplay();
    // The window is made with the window's name as its title.
    std::string shown_title = window_title("");
    pollfd sources[3] = {{ConnectionNumber(display), POLLIN, 0},
                         {handover.fd(), POLLIN, 0},
                         {signals.fd(), POLLIN, 0}};
    for (;;) {
        // freeglut carries out some window changes that its own handling asks for (the way
        // back from full screen) only in the pass after: a second pass runs them. No current
        // window: the close button has been pressed and the window is gone; freeglut must see
        // no more events then.
        for (int pass = 0; pass < 2; ++pass) {
            glutMainLoopEvent();
            if (glutGetWindow() == 0) return;
        }
        if (game_over) return;
        present_new_frame(handover);
        const int timeout = update_title(handover, title_clock, shown_title, show_title_bar);
        // Events Xlib has already read would not wake poll(); XPending also sends what the
        // frame's drawing left in Xlib's output buffer.
        if (XPending(display) > 0) continue;
        const int ready = poll(sources, 3, timeout);
        if (ready < 0 && errno != EINTR) {
            std::fprintf(stderr, "twisting-riddle: poll: %s\n", std::strerror(errno));
            return;
        }
        if (sources[2].revents != 0) return;
        if (sources[1].revents != 0) handover.clear();
    }
}

// freeglut cannot go on after an error, but returns from this handler: end here.
void on_error(const char* format, va_list args) {
    char reason[256];
    std::vsnprintf(reason, sizeof reason, format, args);
    end_without_window(reason);
}

// Xlib calls this when a connection to the X server breaks, and ends the program if it
// returns. The window's connection ends the program here. Other connections (the bell's) carry
// an exit handler that lets the failed call return instead.
int on_connection_lost(Display* display) {
    if (display == window_display) end_without_window("the connection to the display was lost");
    return 0;
}

void on_warning(const char*, va_list) {}

// Mesa's drivers keep some allocations for good, and freeglut unloads them when it closes
// the display, after which a leak checker can no longer tell whose they were. Keeping the
// drivers loaded lets sanitizer builds recognise them (see the suppressions below).
void keep_gl_drivers_loaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (std::strstr(info->dlpi_name, "_dri.so") != nullptr)
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

// An X server whose last client has left resets and refuses connections for a moment, so a
// refused connection is tried again for up to a second. The connection is held open until
// freeglut has its own, for the same reason.
Display* open_display() {
    constexpr int kTries = 20;
    constexpr auto kPause = std::chrono::milliseconds(50);
    if (std::getenv("DISPLAY") == nullptr) return nullptr;
    for (int i = 0; i < kTries; ++i) {
        if (Display* display = XOpenDisplay(nullptr)) return display;
        std::this_thread::sleep_for(kPause);
    }
    return nullptr;
}

}  // namespace

int run_in_window(void (*game)(), SettingsStore& store) {
    settings = &store;
    const std::unique_ptr<WindowStart> start = start_window();
    if (!start) return 1;
    // The game thread rings the bell through a connection of its own while the window thread
    // uses freeglut's: Xlib must be made safe for threads before any other call into it.
    XInitThreads();
    Display* display = open_display();
    if (display == nullptr) {
        std::fputs("twisting-riddle: cannot open the display: the game needs a window\n", stderr);
        return 2;
    }
    // The game draws its first picture while the window and its GL context are made.
    DesktopPlatform platform_backend(start->handover);
    backend = &platform_backend;
    set_platform(&platform_backend);
    std::thread game_thread(run_game_thread, game, &start->handover);

    glutInitErrorFunc(on_error);
    glutInitWarningFunc(on_warning);
    // The program takes no arguments, so freeglut gets none either.
    int argc = 1;
    char name[] = "twisting-riddle";
    char* argv[] = {name, nullptr};
    glutInit(&argc, argv);
    XCloseDisplay(display);
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
    const int scale = initial_window_scale(glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT));
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE);
    glutInitWindowSize(kScreenWidth * scale, kScreenHeight * scale);
    glutInitWindowPosition(0, 0);
    glutCreateWindow(std::string(kWindowName).c_str());
    window_display = glXGetCurrentDisplay();
    set_window_hints(glXGetCurrentDisplay(), glXGetCurrentDrawable());
    init_title_bar();
    XSetIOErrorHandler(on_connection_lost);
    keep_gl_drivers_loaded();
    init_presenter();
    glutDisplayFunc(draw_frame);
    glutReshapeFunc(resize_view);
    glutKeyboardFunc(on_keyboard);
    glutSpecialFunc(on_special);
    glutMouseFunc(on_mouse);
    glutMouseWheelFunc(on_wheel);
    glutWindowStatusFunc(on_window_status);
    run_window_loop(start->handover, start->signals);
    // The game has ended, or the window was closed or a quit signal arrived: then the game is
    // asked to quit (a scored game is saved first).
    platform_backend.request_quit();
    glutExit();
    game_thread.join();
    set_platform(nullptr);
    backend = nullptr;
    return game_status;
}

}  // namespace riddle

// Sanitizer builds: the GL drivers' allocations are not leaks of ours, and saying so is no news.
// The sanitizer runtimes look these hooks up by their reserved names.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\n";
}
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __asan_default_options() {
    return "print_suppressions=0";
}
