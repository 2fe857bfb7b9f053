// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/backends/wayland/surface.h"

#include <libdecor.h>
#include <wayland-client.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>

#include "fractional-scale-v1.h"
#include "platform/keys/window_keys.h"
#include "platform/settings/player_choices.h"
#include "viewporter.h"
#include "xdg-decoration-unstable-v1.h"
#include "xdg-shell.h"

namespace riddle {

namespace {

WindowSurface* of(void* data) {
    return static_cast<WindowSurface*>(data);
}

// wl_surface.set_buffer_scale and damage_buffer.
constexpr std::uint32_t kBufferScaleVersion = 3;
constexpr std::uint32_t kDamageBufferVersion = 4;

}  // namespace

// The listeners reach the surface's state through this friend.
struct SurfaceListeners {
    // Erasing before adding keeps an output in the list at most once and puts the newest last,
    // where scale120() looks. An output not in globals_.outputs is ignored, though the scale is
    // worked out again anyway.
    static void entered(WindowSurface& s, wl_output* output, bool on) {
        for (const auto& o : s.globals_.outputs) {
            if (o->output != output) continue;
            std::erase(s.entered_, o.get());
            if (on) s.entered_.push_back(o.get());
        }
        s.follow_scale();
    }

    static constexpr wl_surface_listener kSurface = {
        .enter = [](void* data, wl_surface*,
                    wl_output* output) { entered(*of(data), output, true); },
        .leave = [](void* data, wl_surface*,
                    wl_output* output) { entered(*of(data), output, false); },
    };

    static constexpr xdg_surface_listener kXdgSurface = {
        .configure =
            [](void* data, xdg_surface* surface, std::uint32_t serial) {
                // The acknowledgement must go out before the commit that configure() may make
                // through render().
                xdg_surface_ack_configure(surface, serial);
                of(data)->configure();
            },
    };

    static constexpr xdg_toplevel_listener kToplevel = {
        .configure =
            [](void* data, xdg_toplevel*, std::int32_t width, std::int32_t height,
               wl_array* states) {
                WindowSurface& s = *of(data);
                // The toplevel's configure is only noted here; the xdg_surface configure that
                // follows it ends the sequence and applies asked_ through take_asked_size().
                s.asked_ = {width, height};
                // The compositor lists only the states that hold, so full screen is over unless it
                // is found in the array, whose size is in bytes.
                s.full_screen_ = false;
                const auto* state = static_cast<const std::uint32_t*>(states->data);
                for (std::size_t i = 0; i < states->size / sizeof *state; ++i)
                    if (state[i] == XDG_TOPLEVEL_STATE_FULLSCREEN) s.full_screen_ = true;
            },
        .close = [](void* data, xdg_toplevel*) { of(data)->close_requested_ = true; },
        // Versions 4 and 5's, not bound.
        .configure_bounds = nullptr,
        .wm_capabilities = nullptr,
    };

    // libdecor takes its interfaces as writable pointers; they are never written.
    static inline libdecor_interface decor = {
        .error =
            [](libdecor*, libdecor_error, const char* message) {
                std::fprintf(stderr, "twisting-riddle: window decoration: %s\n", message);
            },
        .reserved0 = nullptr,
        .reserved1 = nullptr,
        .reserved2 = nullptr,
        .reserved3 = nullptr,
        .reserved4 = nullptr,
        .reserved5 = nullptr,
        .reserved6 = nullptr,
        .reserved7 = nullptr,
        .reserved8 = nullptr,
        .reserved9 = nullptr,
    };

    static inline libdecor_frame_interface decor_frame = {
        .configure = [](libdecor_frame*, libdecor_configuration* configuration,
                        void* data) { of(data)->configure_decorated(configuration); },
        .close = [](libdecor_frame*, void* data) { of(data)->close_requested_ = true; },
        .commit = [](libdecor_frame*, void* data) { wl_surface_commit(of(data)->surface_); },
        .dismiss_popup = [](libdecor_frame*, const char*, void*) {},
        .reserved0 = nullptr,
        .reserved1 = nullptr,
        .reserved2 = nullptr,
        .reserved3 = nullptr,
        .reserved4 = nullptr,
        .reserved5 = nullptr,
        .reserved6 = nullptr,
        .reserved7 = nullptr,
        .reserved8 = nullptr,
        .reserved9 = nullptr,
    };

    static constexpr wp_fractional_scale_v1_listener kFractional = {
        .preferred_scale =
            [](void* data, wp_fractional_scale_v1*, std::uint32_t scale) {
                // The protocol counts in 120ths: 180 is a scale of 1.5.
                of(data)->preferred_scale_ = static_cast<int>(scale);
                of(data)->follow_scale();
            },
    };

    static constexpr wl_callback_listener kFrame = {
        .done =
            [](void* data, wl_callback* callback, std::uint32_t) {
                WindowSurface& s = *of(data);
                // A callback fires once. It must be cleared before render(), which draws nothing
                // while one is pending.
                wl_callback_destroy(callback);
                s.frame_callback_ = nullptr;
                if (s.need_draw_) s.render();
            },
    };

    static constexpr wl_buffer_listener kBuffer = {
        .release =
            [](void* data, wl_buffer* buffer) {
                WindowSurface& s = *of(data);
                // Only the buffer the compositor gave back becomes free. A redraw that found both
                // buffers busy is made now.
                for (const auto& b : s.buffers_)
                    if (b && b->buffer() == buffer) b->busy = false;
                if (s.need_draw_) s.render();
            },
    };
};

WindowSurface::WindowSurface(wl_display* display, Globals& globals)
    : globals_(globals), surface_(wl_compositor_create_surface(globals.compositor)) {
    wl_surface_add_listener(surface_, &SurfaceListeners::kSurface, this);
    // libdecor is tried only without a decoration manager. If it cannot be made either, decor_
    // stays null and the window is a plain xdg toplevel.
    if (globals.decoration == nullptr) decor_ = libdecor_new(display, &SurfaceListeners::decor);
    if (decor_ != nullptr) {
        frame_decor_ = libdecor_decorate(decor_, surface_, &SurfaceListeners::decor_frame, this);
        libdecor_frame_set_title(frame_decor_, kWindowTitle);
        libdecor_frame_set_app_id(frame_decor_, "twisting-riddle");
    } else {
        xdg_surface_ = xdg_wm_base_get_xdg_surface(globals.wm_base, surface_);
        toplevel_ = xdg_surface_get_toplevel(xdg_surface_);
        xdg_surface_add_listener(xdg_surface_, &SurfaceListeners::kXdgSurface, this);
        xdg_toplevel_add_listener(toplevel_, &SurfaceListeners::kToplevel, this);
        xdg_toplevel_set_title(toplevel_, kWindowTitle);
        xdg_toplevel_set_app_id(toplevel_, "twisting-riddle");
    }
    if (globals.decoration != nullptr) {
        decoration_ =
            zxdg_decoration_manager_v1_get_toplevel_decoration(globals.decoration, toplevel_);
        zxdg_toplevel_decoration_v1_set_mode(decoration_,
                                             ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE);
    }
    if (globals.viewporter != nullptr) {
        viewport_ = wp_viewporter_get_viewport(globals.viewporter, surface_);
        // A fractional scale needs the viewport to map the buffer onto the surface, so it is asked
        // for only along with one.
        if (globals.fractional_scale != nullptr) {
            fractional_ = wp_fractional_scale_manager_v1_get_fractional_scale(
                globals.fractional_scale, surface_);
            wp_fractional_scale_v1_add_listener(fractional_, &SurfaceListeners::kFractional, this);
        }
    }
    follow_scale();
    // The first commit, without a buffer, asks for the first configure.
    if (frame_decor_ != nullptr)
        libdecor_frame_map(frame_decor_);
    else
        wl_surface_commit(surface_);
}

// Objects go before what they were made from: xdg-shell wants the decoration destroyed before its
// toplevel, the toplevel before its xdg_surface, and that before the wl_surface.
WindowSurface::~WindowSurface() {
    if (frame_callback_ != nullptr) wl_callback_destroy(frame_callback_);
    for (auto& buffer : buffers_) buffer.reset();
    if (fractional_ != nullptr) wp_fractional_scale_v1_destroy(fractional_);
    if (viewport_ != nullptr) wp_viewport_destroy(viewport_);
    if (decoration_ != nullptr) zxdg_toplevel_decoration_v1_destroy(decoration_);
    if (toplevel_ != nullptr) xdg_toplevel_destroy(toplevel_);
    if (xdg_surface_ != nullptr) xdg_surface_destroy(xdg_surface_);
    if (frame_decor_ != nullptr) libdecor_frame_unref(frame_decor_);
    if (decor_ != nullptr) libdecor_unref(decor_);
    wl_surface_destroy(surface_);
}

// The output entered last decides, or the first known one while none is entered. The compositor's
// preferred scale wins once it has come; 0 means not yet.
int WindowSurface::scale120() const {
    const Output* output = output_or_first(globals_, entered_.empty() ? nullptr : entered_.back());
    const int whole = output != nullptr ? std::max(1, output->scale) : 1;
    if (fractional_ != nullptr && preferred_scale_ > 0) return preferred_scale_;
    if (viewport_ != nullptr && output != nullptr)
        return scale_of_logical_size(output->mode, output->logical, whole);
    return whole * kWholeScale;
}

bool WindowSurface::through_viewport() const {
    return viewport_ != nullptr && scale120() % kWholeScale != 0;
}

Size WindowSurface::buffer_size() const {
    if (through_viewport()) return device_size(logical_, scale120());
    // Multiplying the logical size keeps both sides multiples of the buffer scale, as wl_surface
    // demands: 640 x 400 at scale 2 is 1280 x 800.
    const int whole = scale120() / kWholeScale;
    return {logical_.width * whole, logical_.height * whole};
}

// Works only while the window has its own size; one the compositor gave must not change with the
// scale.
void WindowSurface::take_opening_size() {
    if (sized_) return;
    const Output* output = output_or_first(globals_, entered_.empty() ? nullptr : entered_.back());
    const Size mode = output != nullptr ? output->mode : Size{};
    logical_ = opening_size(mode, scale120());
}

void WindowSurface::follow_scale() {
    take_opening_size();
    redraw();
}

void WindowSurface::outputs_changed(const Output* gone) {
    // entered_ holds bare pointers, so the output has to leave the list before scale120() reads
    // its last entry.
    if (gone != nullptr) std::erase(entered_, gone);
    follow_scale();
}

void WindowSurface::take_asked_size() {
    // From the first configure on, render() may attach a buffer; xdg-shell forbids it earlier.
    configured_ = true;
    // A size the compositor gives (tiling, full screen, a resize) holds; 0 x 0, or the size
    // the window has already, leaves the window its own opening size, which follows the scale.
    if (asked_.width > 0 && asked_.height > 0 && !(asked_ == logical_ && !sized_)) {
        // For example, with an own opening size of 960 x 600, asking for 1280 x 720 sets it and
        // sized_, while asking for 960 x 600 changes nothing and sized_ stays false.
        logical_ = asked_;
        sized_ = true;
    } else if (asked_.width <= 0 || asked_.height <= 0) {
        // Cleared first, since take_opening_size() does nothing while sized_ is true.
        sized_ = false;
        take_opening_size();
    }
}

void WindowSurface::configure() {
    take_asked_size();
    redraw();
}

void WindowSurface::configure_decorated(libdecor_configuration* configuration) {
    libdecor_window_state state = LIBDECOR_WINDOW_STATE_NONE;
    full_screen_ = libdecor_configuration_get_window_state(configuration, &state) &&
                   (state & LIBDECOR_WINDOW_STATE_FULLSCREEN) != 0;
    int width = 0;
    int height = 0;
    // No size in the configuration counts as 0 x 0, which take_asked_size() answers with the
    // opening size.
    if (!libdecor_configuration_get_content_size(configuration, frame_decor_, &width, &height))
        width = height = 0;
    asked_ = {width, height};
    take_asked_size();
    // The frame commit acknowledges the configure: only then may the content get its buffer.
    libdecor_state* size = libdecor_state_new(logical_.width, logical_.height);
    libdecor_frame_commit(frame_decor_, size, configuration);
    libdecor_state_free(size);
    redraw();
}

void WindowSurface::set_title(const std::string& title) {
    if (frame_decor_ != nullptr)
        libdecor_frame_set_title(frame_decor_, title.c_str());
    else
        xdg_toplevel_set_title(toplevel_, title.c_str());
}

void WindowSurface::take_frame(FrameHandover& handover) {
    if (!handover.take(frame_)) return;
    have_frame_ = true;
    redraw();
}

// The wish to draw outlives a render() that cannot draw yet: the next frame callback, buffer
// release or configure makes it good, and several wishes meanwhile end in one drawing of the
// newest frame.
void WindowSurface::redraw() {
    need_draw_ = true;
    render();
}

// Only asks. full_screen_ changes when the compositor's configure reports the new state, so a
// refused request leaves it right. The null output lets the compositor choose.
void WindowSurface::toggle_full_screen() {
    if (frame_decor_ != nullptr && full_screen_)
        libdecor_frame_unset_fullscreen(frame_decor_);
    else if (frame_decor_ != nullptr)
        libdecor_frame_set_fullscreen(frame_decor_, nullptr);
    else if (full_screen_)
        xdg_toplevel_unset_fullscreen(toplevel_);
    else
        xdg_toplevel_set_fullscreen(toplevel_, nullptr);
}

// A free buffer of the right size is used again; otherwise a slot that is empty or free gets a new
// one. A busy buffer is never replaced, as the compositor may still read it. Null when both are
// busy.
ShmBuffer* WindowSurface::free_buffer(Size size) {
    for (auto& buffer : buffers_)
        if (buffer && !buffer->busy && buffer->size() == size) return buffer.get();
    for (auto& buffer : buffers_) {
        if (buffer && buffer->busy) continue;
        buffer = std::make_unique<ShmBuffer>(globals_.shm, size);
        // Without the listener the release would go unseen and the buffer would stay busy for
        // good.
        wl_buffer_add_listener(buffer->buffer(), &SurfaceListeners::kBuffer, this);
        return buffer.get();
    }
    return nullptr;
}

void WindowSurface::render() {
    // An early return here or below leaves need_draw_ as it is, so a later event can try again. A
    // pending frame callback holds drawing to the compositor's pace.
    if (!configured_ || !have_frame_ || frame_callback_ != nullptr || !need_draw_) return;
    const Size size = buffer_size();
    if (size.width <= 0 || size.height <= 0) return;
    ShmBuffer* buffer = free_buffer(size);
    if (buffer == nullptr) return;  // both with the compositor: drawn at the next release
    // Kept for pointer_event(), which must map against the buffer last shown, not the one
    // buffer_size() would give now.
    placement_ = place_picture(size.width, size.height, scaling());
    shown_size_ = size;
    draw_picture(*frame_, placement_, size, buffer->pixels());
    if (viewport_ != nullptr) {
        // -1, -1 takes the destination away again, so a surface that comes back to a whole scale
        // is sized by its buffer scale.
        if (through_viewport())
            wp_viewport_set_destination(viewport_, logical_.width, logical_.height);
        else
            wp_viewport_set_destination(viewport_, -1, -1);
    }
    // The destination alone sizes the surface when the viewport is in use, so the buffer scale is
    // put back to 1.
    if (globals_.compositor_version >= kBufferScaleVersion)
        wl_surface_set_buffer_scale(surface_, through_viewport() ? 1 : scale120() / kWholeScale);
    wl_surface_attach(surface_, buffer->buffer(), 0, 0);
    if (globals_.compositor_version >= kDamageBufferVersion)
        wl_surface_damage_buffer(surface_, 0, 0, size.width, size.height);
    else
        wl_surface_damage(surface_, 0, 0, INT32_MAX, INT32_MAX);
    // The callback belongs to the next commit, so it is asked for before it.
    frame_callback_ = wl_surface_frame(surface_);
    wl_callback_add_listener(frame_callback_, &SurfaceListeners::kFrame, this);
    wl_surface_commit(surface_);
    buffer->busy = true;
    need_draw_ = false;
}

PointerEvent WindowSurface::pointer_event(PointerKind kind, double x, double y) const {
    if (kind == PointerKind::WheelUp || kind == PointerKind::WheelDown) return {kind};
    // Surface coordinates to the buffer's device pixels.
    const double across = logical_.width > 0 ? 1.0 * shown_size_.width / logical_.width : 1.0;
    const double down = logical_.height > 0 ? 1.0 * shown_size_.height / logical_.height : 1.0;
    return pointer_at(placement_, kind, static_cast<int>(x * across), static_cast<int>(y * down));
}

}  // namespace riddle
