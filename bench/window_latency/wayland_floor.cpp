// SPDX-License-Identifier: GPL-2.0-or-later
// The floor of the Wayland window's latency: the least a wl_shm client does to show a new
// 640x480 frame of palette indices on every key: convert all of it into a free buffer, attach
// it, damage all of it and commit. It asks for no frame callbacks and waits in
// wl_display_dispatch. Ends when its window is closed or the compositor goes.
// Usage: wayland-floor
#include <unistd.h>
#include <wayland-client.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/backends/wayland/shm_buffer.h"
#include "platform/frame.h"
#include "xdg-shell.h"

namespace {

struct Floor {
    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    xdg_wm_base* wm_base = nullptr;
    wl_seat* seat = nullptr;
    wl_keyboard* keyboard = nullptr;
    wl_surface* surface = nullptr;
    std::array<std::unique_ptr<riddle::ShmBuffer>, 2> buffers;
    bool configured = false;
    bool pending = false;  // a frame to show once a buffer is free
    bool closed = false;
    int shift = 0;
};

void show(Floor& f) {
    if (!f.configured) return;
    riddle::ShmBuffer* buffer = nullptr;
    for (auto& b : f.buffers)
        if (!b->busy) buffer = b.get();
    f.pending = buffer == nullptr;
    if (buffer == nullptr) return;
    // A new picture for every key: stripes of the 16 colours, moved one row on.
    static std::array<std::uint8_t, riddle::kScreenWidth * riddle::kScreenHeight> frame;
    for (int y = 0; y < riddle::kScreenHeight; ++y)
        std::memset(&frame[static_cast<std::size_t>(y) * riddle::kScreenWidth],
                    (y + f.shift) / 8 % 16, riddle::kScreenWidth);
    // XRGB8888 little-endian is B, G, R, X in memory; X written 0xff.
    riddle::palette_to_pixels(frame, riddle::kBgraBytes,
                              reinterpret_cast<std::uint8_t*>(buffer->pixels().data()));
    wl_surface_attach(f.surface, buffer->buffer(), 0, 0);
    wl_surface_damage_buffer(f.surface, 0, 0, riddle::kScreenWidth, riddle::kScreenHeight);
    wl_surface_commit(f.surface);
    buffer->busy = true;
}

Floor* of(void* data) {
    return static_cast<Floor*>(data);
}

const wl_buffer_listener kBuffer = {
    .release =
        [](void* data, wl_buffer* released) {
            Floor& f = *of(data);
            for (auto& b : f.buffers)
                if (b->buffer() == released) b->busy = false;
            if (f.pending) show(f);
        },
};

const wl_keyboard_listener kKeyboard = {
    .keymap = [](void*, wl_keyboard*, std::uint32_t, std::int32_t fd, std::uint32_t) { close(fd); },
    .enter = [](void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {},
    .leave = [](void*, wl_keyboard*, std::uint32_t, wl_surface*) {},
    .key =
        [](void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t,
           std::uint32_t state) {
            if (state != WL_KEYBOARD_KEY_STATE_PRESSED) return;
            ++of(data)->shift;
            show(*of(data));
        },
    .modifiers = [](void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                    std::uint32_t) {},
    .repeat_info = [](void*, wl_keyboard*, std::int32_t, std::int32_t) {},
};

const wl_seat_listener kSeat = {
    .capabilities =
        [](void* data, wl_seat* seat, std::uint32_t caps) {
            Floor& f = *of(data);
            if ((caps & WL_SEAT_CAPABILITY_KEYBOARD) != 0 && f.keyboard == nullptr) {
                f.keyboard = wl_seat_get_keyboard(seat);
                wl_keyboard_add_listener(f.keyboard, &kKeyboard, data);
            }
        },
    .name = [](void*, wl_seat*, const char*) {},
};

const xdg_wm_base_listener kWmBase = {
    .ping = [](void*, xdg_wm_base* base, std::uint32_t serial) { xdg_wm_base_pong(base, serial); },
};

const xdg_surface_listener kXdgSurface = {
    .configure =
        [](void* data, xdg_surface* surface, std::uint32_t serial) {
            xdg_surface_ack_configure(surface, serial);
            Floor& f = *of(data);
            if (f.configured) return;
            f.configured = true;
            show(f);
        },
};

const xdg_toplevel_listener kToplevel = {
    .configure = [](void*, xdg_toplevel*, std::int32_t, std::int32_t, wl_array*) {},
    .close = [](void* data, xdg_toplevel*) { of(data)->closed = true; },
    .configure_bounds = nullptr,
    .wm_capabilities = nullptr,
};

const wl_registry_listener kRegistry = {
    .global =
        [](void* data, wl_registry* registry, std::uint32_t name, const char* interface,
           std::uint32_t) {
            Floor& f = *of(data);
            const auto bind = [&](const wl_interface& kind, std::uint32_t version) {
                return wl_registry_bind(registry, name, &kind, version);
            };
            if (std::strcmp(interface, wl_compositor_interface.name) == 0)
                f.compositor = static_cast<wl_compositor*>(bind(wl_compositor_interface, 4));
            else if (std::strcmp(interface, wl_shm_interface.name) == 0)
                f.shm = static_cast<wl_shm*>(bind(wl_shm_interface, 1));
            else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0)
                f.wm_base = static_cast<xdg_wm_base*>(bind(xdg_wm_base_interface, 1));
            else if (std::strcmp(interface, wl_seat_interface.name) == 0 && f.seat == nullptr)
                f.seat = static_cast<wl_seat*>(bind(wl_seat_interface, 1));
        },
    .global_remove = [](void*, wl_registry*, std::uint32_t) {},
};

}  // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fputs("wayland-floor: no Wayland compositor\n", stderr);
        return 1;
    }
    Floor f;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistry, &f);
    wl_display_roundtrip(display);
    if (f.compositor == nullptr || f.shm == nullptr || f.wm_base == nullptr || f.seat == nullptr) {
        std::fputs("wayland-floor: the compositor lacks a global it needs\n", stderr);
        return 1;
    }
    xdg_wm_base_add_listener(f.wm_base, &kWmBase, &f);
    wl_seat_add_listener(f.seat, &kSeat, &f);
    for (auto& b : f.buffers) {
        b = std::make_unique<riddle::ShmBuffer>(
            f.shm, riddle::Size{riddle::kScreenWidth, riddle::kScreenHeight});
        wl_buffer_add_listener(b->buffer(), &kBuffer, &f);
    }
    f.surface = wl_compositor_create_surface(f.compositor);
    xdg_surface* surface = xdg_wm_base_get_xdg_surface(f.wm_base, f.surface);
    xdg_toplevel* toplevel = xdg_surface_get_toplevel(surface);
    xdg_surface_add_listener(surface, &kXdgSurface, &f);
    xdg_toplevel_add_listener(toplevel, &kToplevel, &f);
    xdg_toplevel_set_title(toplevel, "floor");
    wl_surface_commit(f.surface);
    while (!f.closed && wl_display_dispatch(display) >= 0) {
    }
    return 0;
}
