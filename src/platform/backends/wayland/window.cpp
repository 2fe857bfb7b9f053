// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/backends/wayland/window.h"

#include <poll.h>
#include <wayland-client.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "platform/backends/wayland/globals.h"
#include "platform/backends/wayland/keyboard.h"
#include "platform/backends/wayland/pointer.h"
#include "platform/backends/wayland/surface.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/window_start.h"
#include "platform/keys/window_keys.h"
#include "platform/picture/frame_handover.h"
#include "platform/program_end.h"
#include "platform/title_status.h"

namespace riddle {

namespace {

constexpr int kDisplayLostStatus = 1;

std::atomic<bool> game_over{false};
int game_status = 0;  // written by the game thread before game_over is set

void run_game_thread(void (*game)(), FrameHandover* handover) {
    game_status = run_to_exit_status(game);
    game_over = true;
    handover->wake();
}

// The seat's keyboard and pointer, made and dropped as its capabilities change.
// The members are read by the seat's listener through its data pointer.
struct Seat {
    // cppcheck-suppress unusedStructMember
    Keyboard* keyboard;
    // cppcheck-suppress unusedStructMember
    Pointer* pointer;
    // cppcheck-suppress unusedStructMember
    Globals* globals;
    bool has_keyboard = false;
    bool has_pointer = false;
};

// A capability that comes brings its device and one that goes takes it; one that stays keeps
// it, so that no event already sent to it is lost (compositors send the capabilities again
// whenever an input device comes or goes).
const wl_seat_listener kSeatListener = {
    .capabilities =
        [](void* data, wl_seat* seat, std::uint32_t caps) {
            Seat& s = *static_cast<Seat*>(data);
            const bool keyboard = (caps & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
            const bool pointer = (caps & WL_SEAT_CAPABILITY_POINTER) != 0;
            if (keyboard != s.has_keyboard)
                s.keyboard->use(keyboard ? wl_seat_get_keyboard(seat) : nullptr);
            if (pointer != s.has_pointer)
                s.pointer->use(pointer ? wl_seat_get_pointer(seat) : nullptr,
                               s.globals->seat_version);
            s.has_keyboard = keyboard;
            s.has_pointer = pointer;
        },
    .name = [](void*, wl_seat*, const char*) {},
};

enum class LoopEnd { GameOver, Closed, Signal, Lost };

// The window thread's loop: it sleeps in poll() until the compositor sends something, the game
// hands over a frame, a held key is due to repeat, the title's clock shows a new second or a
// quit signal arrives.
LoopEnd run_window_loop(wl_display* display, FrameHandover& handover, Keyboard& keyboard,
                        WindowSurface& surface, TitleClock& title, const QuitSignals& signals) {
    pollfd sources[4] = {{wl_display_get_fd(display), POLLIN, 0},
                         {handover.fd(), POLLIN, 0},
                         {keyboard.repeat_fd(), POLLIN, 0},
                         {signals.fd(), POLLIN, 0}};
    // The surface is made with the window's name as its title.
    std::string shown_title = window_title("");
    for (;;) {
        if (game_over) return LoopEnd::GameOver;
        if (surface.close_requested()) return LoopEnd::Closed;
        const int timeout = update_title(handover, title, shown_title,
                                         [&](const std::string& text) { surface.set_title(text); });
        while (wl_display_prepare_read(display) != 0) wl_display_dispatch_pending(display);
        // What the compositor cannot take now goes when the socket can take it.
        sources[0].events = POLLIN;
        if (wl_display_flush(display) < 0) {
            if (errno != EAGAIN) {
                wl_display_cancel_read(display);
                return LoopEnd::Lost;
            }
            sources[0].events |= POLLOUT;
        }
        const int ready = poll(sources, 4, timeout);
        if (ready < 0) {
            wl_display_cancel_read(display);
            if (errno == EINTR) continue;
            std::fprintf(stderr, "twisting-riddle: poll: %s\n", std::strerror(errno));
            return LoopEnd::Lost;
        }
        if ((sources[0].revents & POLLIN) != 0) {
            if (wl_display_read_events(display) < 0) return LoopEnd::Lost;
        } else {
            wl_display_cancel_read(display);
        }
        if ((sources[0].revents & (POLLERR | POLLHUP)) != 0) return LoopEnd::Lost;
        if (wl_display_dispatch_pending(display) < 0) return LoopEnd::Lost;
        if (sources[3].revents != 0) return LoopEnd::Signal;
        if (sources[2].revents != 0) keyboard.repeat_due();
        if (sources[1].revents != 0) {
            handover.clear();
            surface.take_frame(handover);
        }
    }
}

struct Connection {
    wl_display* display = nullptr;
    Globals globals;
    ~Connection() {
        release_globals(globals);
        if (display != nullptr) wl_display_disconnect(display);
    }
};

}  // namespace

std::optional<int> run_in_wayland_window(void (*game)(), SettingsStore& store) {
    Connection connection;
    connection.display = wl_display_connect(nullptr);
    if (connection.display == nullptr) return std::nullopt;
    if (!bind_globals(connection.display, connection.globals)) return std::nullopt;

    const std::unique_ptr<WindowStart> start = start_window();
    if (!start) return 1;
    DesktopPlatform backend(start->handover);
    set_platform(&backend);
    std::thread game_thread(run_game_thread, game, &start->handover);

    LoopEnd end = LoopEnd::Lost;
    try {
        WindowSurface surface(connection.display, connection.globals);
        TitleClock title;
        Keyboard keyboard([&](unsigned long keysym, unsigned int state) {
            switch (press_window_key(keysym, state, store, backend, title)) {
                case WindowKeyAction::ToggleFullScreen:
                    surface.toggle_full_screen();
                    break;
                case WindowKeyAction::ShowInNewPalette:
                    surface.redraw();
                    break;
                case WindowKeyAction::Nothing:
                    break;
            }
        });
        Pointer pointer(connection.globals.compositor, connection.globals.shm, surface.content(),
                        [&](PointerKind kind, double x, double y) {
                            if (pointer_queue().push(surface.pointer_event(kind, x, y)))
                                backend.input_arrived();
                        });
        Seat seat{&keyboard, &pointer, &connection.globals, false, false};
        if (wl_seat* bound = bind_seat(connection.globals))
            wl_seat_add_listener(bound, &kSeatListener, &seat);
        connection.globals.outputs_changed = [&surface](const Output* gone) {
            surface.outputs_changed(gone);
        };
        end = run_window_loop(connection.display, start->handover, keyboard, surface, title,
                              start->signals);
        connection.globals.outputs_changed = nullptr;
        // The seat's listener data ends here: no more events are read after the loop.
    } catch (const std::system_error& error) {
        std::fprintf(stderr, "twisting-riddle: %s\n", error.what());
    }
    if (end == LoopEnd::Lost)
        std::fputs("twisting-riddle: the connection to the display was lost\n", stderr);
    // The game has ended, or the window was closed or a quit signal arrived: then the game is
    // asked to quit (a scored game is saved first).
    backend.request_quit();
    game_thread.join();
    set_platform(nullptr);
    if (end == LoopEnd::Lost) return kDisplayLostStatus;
    return game_status;
}

}  // namespace riddle
