#include "platform/glut/window.h"

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <link.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <system_error>
#include <thread>

#include "platform/frame.h"
#include "platform/glut/frame_handover.h"
#include "platform/glut/glut_platform.h"
#include "platform/glut/key_lookup.h"
#include "platform/glut/presenter.h"
#include "platform/glut/tone.h"
#include "platform/glut/x_keys.h"
#include "platform/keymap.h"
#include "platform/program_end.h"
#include "platform/window_scale.h"

namespace riddle {

namespace {

constexpr const char* kTitle = "3 Geometric Twisting Riddle";

GlutPlatform* backend = nullptr;
std::atomic<bool> game_over{false};
int game_status = 0;  // written by the game thread before game_over is set

void run_game_thread(void (*game)(), FrameHandover* handover) {
    game_status = run_to_exit_status(game);
    game_over = true;
    handover->wake();
}

void on_key() {
    const KeyLookup key = last_key_lookup();
    const auto event = x_key_event(key.keysym, key.state);
    if (!event) return;
    if (is_full_screen_toggle(*event)) {
        glutFullScreenToggle();
        return;
    }
    if (queue_key(*event) == Queued::Yes) backend->key_arrived();
}

void on_keyboard(unsigned char, int, int) {
    on_key();
}
void on_special(int, int, int) {
    on_key();
}

// The window thread's loop: it sleeps in poll() until the X connection has something to read
// or the game hands over a frame, and runs until the game ends or the window is closed.
void run_window_loop(FrameHandover& handover) {
    Display* display = glXGetCurrentDisplay();
    pollfd sources[2] = {{ConnectionNumber(display), POLLIN, 0}, {handover.fd(), POLLIN, 0}};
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
        // Events Xlib has already read would not wake poll(); XPending also sends what the
        // frame's drawing left in Xlib's output buffer.
        if (XPending(display) > 0) continue;
        if (poll(sources, 2, -1) < 0 && errno != EINTR) {
            std::fprintf(stderr, "twisting-riddle: poll: %s\n", std::strerror(errno));
            return;
        }
        if (sources[1].revents != 0) handover.clear();
    }
}

// freeglut cannot go on after an error, but returns from this handler: end here.
void on_error(const char* format, va_list args) {
    std::fputs("twisting-riddle: ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    std::_Exit(1);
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

int run_in_window(void (*game)()) {
    // The game thread rings the bell through a connection of its own while the window thread
    // uses freeglut's: Xlib must be made safe for threads before any other call into it.
    XInitThreads();
    Display* display = open_display();
    if (display == nullptr) {
        std::fputs("twisting-riddle: cannot open the display: the game needs a window\n", stderr);
        return 2;
    }
    quiet_tone_messages();
    std::unique_ptr<FrameHandover> handover;
    try {
        handover = std::make_unique<FrameHandover>();
    } catch (const std::system_error& error) {
        std::fprintf(stderr, "twisting-riddle: %s\n", error.what());
        return 1;
    }
    // The game draws its first picture while the window and its GL context are made.
    GlutPlatform platform_backend(*handover);
    backend = &platform_backend;
    set_platform(&platform_backend);
    std::thread game_thread(run_game_thread, game, handover.get());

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
    glutCreateWindow(kTitle);
    keep_gl_drivers_loaded();
    init_presenter();
    glutDisplayFunc(draw_frame);
    glutReshapeFunc(resize_view);
    glutKeyboardFunc(on_keyboard);
    glutSpecialFunc(on_special);
    run_window_loop(*handover);
    // The game has ended, or the window was closed: then the game is asked to quit (a scored
    // game is saved first).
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
