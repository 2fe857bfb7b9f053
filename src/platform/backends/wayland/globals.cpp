// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/backends/wayland/globals.h"

#include <wayland-client.h>

#include <algorithm>
#include <cstring>

#include "fractional-scale-v1.h"
#include "viewporter.h"
#include "xdg-decoration-unstable-v1.h"
#include "xdg-output-unstable-v1.h"
#include "xdg-shell.h"

namespace riddle {

namespace {

// Collects what the compositor advertises into a Globals and keeps its list of outputs current.
// bind_globals hands the Globals to the registry listener as its data, so add_global fills it
// during the first round trip, and later registry events go on adding and removing outputs
// whenever they are dispatched. Output events write straight into the Output they belong to, and
// outputs_changed hears of it at wl_output.done or when the output goes. The Globals must
// therefore stay at one address until release_globals.
Globals* of(void* data) {
    return static_cast<Globals*>(data);
}

// Without a callback the change is only stored, so events may arrive before anyone has subscribed.
// A null `gone` means that an output has new values, not that one has left.
void changed(Globals& globals, const Output* gone) {
    if (globals.outputs_changed) globals.outputs_changed(gone);
}

// Where each listener's data is the output and its globals.
struct OutputData {
    // cppcheck-suppress unusedStructMember ; read by the listeners through their data pointer
    Globals* globals;
    Output* output;
};

// Mode and scale are stored as they come and reported once, at done, so the callback does not see
// a new mode beside an old scale.
const wl_output_listener kOutputListener = {
    .geometry = [](void*, wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                   std::int32_t, const char*, const char*, std::int32_t) {},
    .mode =
        [](void* data, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height,
           std::int32_t) {
            // An output may also announce modes it is not using; those must not overwrite the
            // current one.
            if ((flags & WL_OUTPUT_MODE_CURRENT) != 0)
                static_cast<OutputData*>(data)->output->mode = {width, height};
        },
    .done = [](void* data,
               wl_output*) { changed(*static_cast<OutputData*>(data)->globals, nullptr); },
    .scale = [](void* data, wl_output*,
                std::int32_t factor) { static_cast<OutputData*>(data)->output->scale = factor; },
    .name = [](void*, wl_output*, const char*) {},
    .description = [](void*, wl_output*, const char*) {},
};

const zxdg_output_v1_listener kXdgOutputListener = {
    .logical_position = [](void*, zxdg_output_v1*, std::int32_t, std::int32_t) {},
    .logical_size =
        [](void* data, zxdg_output_v1*, std::int32_t width, std::int32_t height) {
            static_cast<OutputData*>(data)->output->logical = {width, height};
        },
    // From version 3 on, wl_output.done ends each change instead.
    .done = [](void*, zxdg_output_v1*) {},
    .name = [](void*, zxdg_output_v1*, const char*) {},
    .description = [](void*, zxdg_output_v1*, const char*) {},
};

// A compositor may treat a client that leaves pings unanswered as hung.
const xdg_wm_base_listener kWmBaseListener = {
    .ping = [](void*, xdg_wm_base* base, std::uint32_t serial) { xdg_wm_base_pong(base, serial); },
};

// The output listeners' data lives as long as the output.
std::vector<std::unique_ptr<OutputData>> output_data;

// The registry may announce the output manager before or after an output, so this is tried from
// both sides. It does nothing until there is a manager, nor when the output already has its
// xdg_output, so either order leads to one xdg_output per output.
void watch_xdg_output(Globals& globals, Output& output, OutputData* data) {
    if (globals.output_manager == nullptr || output.xdg_output != nullptr) return;
    output.xdg_output =
        zxdg_output_manager_v1_get_xdg_output(globals.output_manager, output.output);
    zxdg_output_v1_add_listener(output.xdg_output, &kXdgOutputListener, data);
}

// Matching by address works because Globals holds each Output through a unique_ptr: growth of the
// vector does not move the Output itself.
OutputData* data_of(const Output& output) {
    for (const auto& data : output_data)
        if (data->output == &output) return data.get();
    return nullptr;
}

// Binding a higher version than the one offered is a protocol error, which ends the connection, so
// the smaller number wins: with 4 wanted, an offer of 6 binds version 4 and an offer of 3 binds
// version 3.
template <typename T>
T* bind(wl_registry* registry, std::uint32_t name, const wl_interface* interface,
        std::uint32_t offered, std::uint32_t wanted) {
    return static_cast<T*>(wl_registry_bind(registry, name, interface, std::min(offered, wanted)));
}

void add_global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                std::uint32_t version) {
    Globals& g = *of(data);
    const auto is = [interface](const wl_interface& i) {
        return std::strcmp(interface, i.name) == 0;
    };
    if (is(wl_compositor_interface)) {
        // Capped as in the bind below, so that it tells the version really bound, not the one
        // offered.
        g.compositor_version = std::min(version, 4u);
        g.compositor = bind<wl_compositor>(registry, name, &wl_compositor_interface, version, 4);
    } else if (is(wl_shm_interface)) {
        g.shm = bind<wl_shm>(registry, name, &wl_shm_interface, version, 1);
    } else if (is(xdg_wm_base_interface)) {
        g.wm_base = bind<xdg_wm_base>(registry, name, &xdg_wm_base_interface, version, 2);
        xdg_wm_base_add_listener(g.wm_base, &kWmBaseListener, nullptr);
    } else if (is(wl_seat_interface) && g.seat_name == 0) {
        // Only the name and version are noted here; bind_seat binds later. A nonzero seat_name
        // also makes this branch skip further seats, so the first one announced is kept.
        g.seat_name = name;
        g.seat_version = std::min(version, 5u);
    } else if (is(wp_viewporter_interface)) {
        g.viewporter = bind<wp_viewporter>(registry, name, &wp_viewporter_interface, version, 1);
    } else if (is(wp_fractional_scale_manager_v1_interface)) {
        g.fractional_scale = bind<wp_fractional_scale_manager_v1>(
            registry, name, &wp_fractional_scale_manager_v1_interface, version, 1);
    } else if (is(zxdg_decoration_manager_v1_interface)) {
        g.decoration = bind<zxdg_decoration_manager_v1>(
            registry, name, &zxdg_decoration_manager_v1_interface, version, 1);
    } else if (is(zxdg_output_manager_v1_interface)) {
        g.output_manager = bind<zxdg_output_manager_v1>(
            registry, name, &zxdg_output_manager_v1_interface, version, 3);
        // Outputs announced ahead of the manager were left without an xdg_output and get theirs
        // now.
        for (const auto& output : g.outputs) watch_xdg_output(g, *output, data_of(*output));
    } else if (is(wl_output_interface)) {
        auto output = std::make_unique<Output>();
        output->name = name;
        // Version 2 is the first with the scale and done events that kOutputListener relies on.
        output->output = bind<wl_output>(registry, name, &wl_output_interface, version, 2);
        // The listeners keep a raw pointer to this record, so it has its own allocation: growth of
        // output_data must not move it.
        output_data.push_back(std::make_unique<OutputData>(OutputData{&g, output.get()}));
        wl_output_add_listener(output->output, &kOutputListener, output_data.back().get());
        watch_xdg_output(g, *output, output_data.back().get());
        g.outputs.push_back(std::move(output));
    }
}

// The proxies go first and the record last, since their listeners point to it.
void destroy_output(Output& output) {
    if (output.xdg_output != nullptr) zxdg_output_v1_destroy(output.xdg_output);
    wl_output_destroy(output.output);
    std::erase_if(output_data, [&output](const auto& data) { return data->output == &output; });
}

// Names of other kinds of globals match no output and are ignored.
void remove_global(void* data, wl_registry*, std::uint32_t name) {
    Globals& g = *of(data);
    const auto gone = std::find_if(g.outputs.begin(), g.outputs.end(),
                                   [name](const auto& output) { return output->name == name; });
    if (gone == g.outputs.end()) return;
    // The output leaves the list before the callback runs but is destroyed only after it. The
    // callback can thus compare `gone` with a pointer it has kept, while output_or_first already
    // answers with one of the remaining outputs, or null if this was the last.
    std::unique_ptr<Output> output = std::move(*gone);
    g.outputs.erase(gone);
    changed(g, output.get());
    destroy_output(*output);
}

const wl_registry_listener kRegistryListener = {.global = add_global,
                                                .global_remove = remove_global};

}  // namespace

bool bind_globals(wl_display* display, Globals& globals) {
    globals.registry = wl_display_get_registry(display);
    wl_registry_add_listener(globals.registry, &kRegistryListener, &globals);
    // The first round trip brings the globals, the second the outputs' modes and sizes.
    wl_display_roundtrip(display);
    wl_display_roundtrip(display);
    return globals.compositor != nullptr && globals.shm != nullptr && globals.wm_base != nullptr;
}

wl_seat* bind_seat(Globals& globals) {
    // Returns null when no seat was announced and the seat already bound on a repeated call, so it
    // is not bound twice.
    if (globals.seat_name == 0 || globals.seat != nullptr) return globals.seat;
    globals.seat = static_cast<wl_seat*>(wl_registry_bind(
        globals.registry, globals.seat_name, &wl_seat_interface, globals.seat_version));
    return globals.seat;
}

void release_globals(Globals& globals) {
    for (const auto& output : globals.outputs) destroy_output(*output);
    globals.outputs.clear();
    if (globals.output_manager != nullptr) zxdg_output_manager_v1_destroy(globals.output_manager);
    if (globals.decoration != nullptr) zxdg_decoration_manager_v1_destroy(globals.decoration);
    if (globals.fractional_scale != nullptr)
        wp_fractional_scale_manager_v1_destroy(globals.fractional_scale);
    if (globals.viewporter != nullptr) wp_viewporter_destroy(globals.viewporter);
    if (globals.seat != nullptr) {
        // The release request exists only from version 5 of wl_seat; for an older seat just the
        // client's proxy can be destroyed.
        if (globals.seat_version >= WL_SEAT_RELEASE_SINCE_VERSION)
            wl_seat_release(globals.seat);
        else
            wl_seat_destroy(globals.seat);
    }
    if (globals.wm_base != nullptr) xdg_wm_base_destroy(globals.wm_base);
    if (globals.shm != nullptr) wl_shm_destroy(globals.shm);
    if (globals.compositor != nullptr) wl_compositor_destroy(globals.compositor);
    if (globals.registry != nullptr) wl_registry_destroy(globals.registry);
    // Back to null pointers and no callback, so that a second call finds nothing to destroy.
    globals = {};
}

// `output` is only compared, not dereferenced, so a pointer kept from before the output's removal
// may be passed.
const Output* output_or_first(const Globals& globals, const Output* output) {
    for (const auto& o : globals.outputs)
        if (o.get() == output) return output;
    return globals.outputs.empty() ? nullptr : globals.outputs.front().get();
}

}  // namespace riddle
