// SPDX-License-Identifier: GPL-2.0-or-later
// The window's surface: an xdg-shell toplevel that shows the newest frame in a wl_shm buffer of
// device pixels. Its scale comes, in this order, from wp_fractional_scale_v1 (drawn through
// wp_viewporter), from the output's xdg_output logical size against its mode (through
// wp_viewporter), or from the output's whole wl_output.scale (the buffer's scale). It draws
// only when it has something new to show and the compositor has shown the last buffer (a frame
// callback is asked for each buffer, none while nothing changes).
#pragma once

#include <string>

#include <array>
#include <memory>
#include <vector>

#include "platform/backends/wayland/globals.h"
#include "platform/backends/wayland/shm_buffer.h"
#include "platform/backends/wayland/surface_size.h"
#include "platform/picture/frame_handover.h"
#include "platform/picture/placement.h"
#include "platform/pointer_queue.h"

struct libdecor;
struct libdecor_configuration;
struct libdecor_frame;
struct wl_callback;
struct wl_display;
struct wl_surface;
struct wp_fractional_scale_v1;
struct wp_viewport;
struct xdg_surface;
struct xdg_toplevel;
struct zxdg_toplevel_decoration_v1;

namespace riddle {

class WindowSurface {
  public:
    // Makes the toplevel, titled and sized for the output it opens on. Where the compositor
    // offers no xdg-decoration, libdecor gives it a title bar and close button around the
    // content surface. Throws std::system_error when no buffer can be had later on.
    WindowSurface(wl_display* display, Globals& globals);
    ~WindowSurface();
    WindowSurface(const WindowSurface&) = delete;
    WindowSurface& operator=(const WindowSurface&) = delete;

    // Takes the newest frame handed over, if any, and shows it.
    void take_frame(FrameHandover& handover);
    // Shows the frame again (the palette changed).
    void redraw();
    void toggle_full_screen();
    // Shows `title` (UTF-8) as the window's title.
    void set_title(const std::string& title);
    // An output changed or went away (globals.h).
    void outputs_changed(const Output* gone);
    // The surface the picture is shown on, inside any decorations.
    wl_surface* content() const { return surface_; }
    // Whether the compositor asked the window to close.
    bool close_requested() const { return close_requested_; }
    // A pointer event at surface coordinates (x, y), in frame coordinates.
    PointerEvent pointer_event(PointerKind kind, double x, double y) const;

  private:
    friend struct SurfaceListeners;
    int scale120() const;
    bool through_viewport() const;
    Size buffer_size() const;
    void take_opening_size();
    void follow_scale();
    void take_asked_size();
    void configure();
    void configure_decorated(libdecor_configuration* configuration);
    void render();
    ShmBuffer* free_buffer(Size size);

    Globals& globals_;
    wl_surface* surface_;
    // Either libdecor's frame or the program's own xdg toplevel.
    libdecor* decor_ = nullptr;
    libdecor_frame* frame_decor_ = nullptr;
    xdg_surface* xdg_surface_ = nullptr;
    xdg_toplevel* toplevel_ = nullptr;
    zxdg_toplevel_decoration_v1* decoration_ = nullptr;
    wp_viewport* viewport_ = nullptr;
    wp_fractional_scale_v1* fractional_ = nullptr;
    wl_callback* frame_callback_ = nullptr;
    std::array<std::unique_ptr<ShmBuffer>, 2> buffers_;

    std::vector<const Output*> entered_;  // the outputs the surface is on, the newest last
    int preferred_scale_ = 0;             // wp_fractional_scale_v1's, 0 before it is sent
    Size asked_;                          // the size of the last toplevel configure
    bool full_screen_ = false;
    bool configured_ = false;
    Size logical_;        // the surface's size now
    bool sized_ = false;  // the compositor gave logical_, rather than the window's own opening
    Size shown_size_;     // the buffer last attached and its placement
    Placement placement_{1, 0, 0, kScreenWidth, kScreenHeight};

    std::unique_ptr<FramePixels> frame_ = std::make_unique<FramePixels>();
    bool have_frame_ = false;
    bool need_draw_ = false;
    bool close_requested_ = false;
};

}  // namespace riddle
