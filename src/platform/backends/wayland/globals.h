// SPDX-License-Identifier: GPL-2.0-or-later
// What a Wayland compositor offers the window: the globals it binds from the registry and the
// outputs with their modes, whole scales and (through xdg_output) logical sizes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/backends/wayland/surface_size.h"

struct wl_compositor;
struct wl_display;
struct wl_output;
struct wl_registry;
struct wl_seat;
struct wl_shm;
struct wp_fractional_scale_manager_v1;
struct wp_viewporter;
struct xdg_wm_base;
struct zxdg_decoration_manager_v1;
struct zxdg_output_manager_v1;
struct zxdg_output_v1;

namespace riddle {

struct Output {
    wl_output* output = nullptr;
    std::uint32_t name = 0;  // the registry's
    zxdg_output_v1* xdg_output = nullptr;
    Size mode;      // the current mode, device pixels
    int scale = 1;  // wl_output.scale
    Size logical;   // xdg_output's logical size; 0 x 0 when not known
};

struct Globals {
    wl_registry* registry = nullptr;
    wl_compositor* compositor = nullptr;
    std::uint32_t compositor_version = 0;
    wl_shm* shm = nullptr;
    xdg_wm_base* wm_base = nullptr;
    wl_seat* seat = nullptr;  // bound by bind_seat
    std::uint32_t seat_name = 0;
    std::uint32_t seat_version = 0;
    wp_viewporter* viewporter = nullptr;
    wp_fractional_scale_manager_v1* fractional_scale = nullptr;
    zxdg_decoration_manager_v1* decoration = nullptr;
    zxdg_output_manager_v1* output_manager = nullptr;
    std::vector<std::unique_ptr<Output>> outputs;
    // Called when an output's mode, scale or logical size has changed, or an output has gone
    // (after which its pointer is no longer valid).
    std::function<void(const Output* gone)> outputs_changed;
};

// Binds the globals of `display`'s registry and learns the outputs (two round trips). False
// when the compositor lacks what the window needs (wl_compositor, wl_shm, xdg_wm_base).
bool bind_globals(wl_display* display, Globals& globals);

// Binds the first seat, if there is one, once its listener is ready for the capabilities that
// follow; null when there is none.
wl_seat* bind_seat(Globals& globals);

// Destroys what bind_globals bound.
void release_globals(Globals& globals);

// The output `output` or, when it is null or gone, the first one; null when there is none.
const Output* output_or_first(const Globals& globals, const Output* output);

}  // namespace riddle
