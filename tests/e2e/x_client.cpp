// SPDX-License-Identifier: GPL-2.0-or-later
#include "x_client.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

namespace riddle::e2e {

namespace {

// The game's window may vanish between two requests (it ends while a test looks at it); the
// default handler would end the test program, so errors are noted and the request reported
// as failed instead.
bool x_error_seen = false;

int note_x_error(Display*, XErrorEvent*) {
    x_error_seen = true;
    return 0;
}

// Runs `request`, waits for the server's answer and tells whether it raised an error.
template <typename Request>
bool succeeds(Display* display, Request request) {
    x_error_seen = false;
    request();
    XSync(display, False);
    return !x_error_seen;
}

std::vector<Window> top_level_windows(Display* display) {
    Window root_return = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::vector<Window> windows;
    if (XQueryTree(display, DefaultRootWindow(display), &root_return, &parent, &children, &count)) {
        windows.assign(children, children + count);
        if (children) XFree(children);
    }
    return windows;
}

// The window's UTF-8 name (_NET_WM_NAME); "" when it has none.
std::string utf8_name(Display* display, Window window) {
    const Atom property = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom type = XInternAtom(display, "UTF8_STRING", False);
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    std::string name;
    if (succeeds(display,
                 [&] {
                     XGetWindowProperty(display, window, property, 0, 1024, False, type, &actual,
                                        &format, &count, &left, &data);
                 }) &&
        data && actual == type && format == 8)
        name.assign(reinterpret_cast<const char*>(data), count);
    if (data) XFree(data);
    return name;
}

// The window's name (its UTF-8 name, else WM_NAME) is `title`, alone or followed by a dash and
// what the game shows in the title.
bool titled(Display* display, Window window, const std::string& title) {
    std::string shown = utf8_name(display, window);
    if (shown.empty()) {
        char* name = nullptr;
        if (succeeds(display, [&] { XFetchName(display, window, &name); }) && name) shown = name;
        if (name) XFree(name);
    }
    return shown == title || shown.starts_with(title + " \u2014 ") ||
           shown.starts_with(title + " - ");
}

bool viewable(Display* display, Window window) {
    XWindowAttributes attributes{};
    return succeeds(display, [&] { XGetWindowAttributes(display, window, &attributes); }) &&
           attributes.map_state == IsViewable;
}

// Shifts and scales one colour channel of an X pixel to 8 bits.
std::uint32_t channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    const unsigned long value = (pixel & mask) >> shift;
    return static_cast<std::uint32_t>(value * 255 / ((1ul << bits) - 1));
}

}  // namespace

XClient::XClient(const std::string& display) : display_(nullptr) {
    // An X server resets when its last client has left and refuses connections meanwhile.
    for (int attempt = 0; attempt < 40 && !display_; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        display_ = XOpenDisplay(display.empty() ? nullptr : display.c_str());
    }
    if (!display_) throw std::runtime_error("cannot open the X display");
    XSetErrorHandler(note_x_error);
    int event_base = 0, error_base = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &event_base, &error_base, &major, &minor)) {
        XCloseDisplay(display_);
        throw std::runtime_error("the X server lacks the XTEST extension");
    }
}

XClient::~XClient() {
    XCloseDisplay(display_);
}

std::optional<Window> XClient::find_window(const std::string& title,
                                           std::chrono::milliseconds timeout, Window other_than) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
        for (Window window : top_level_windows(display_))
            if (window != other_than && titled(display_, window, title) &&
                viewable(display_, window))
                return window;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

std::string XClient::utf8_title(Window window) {
    return utf8_name(display_, window);
}

bool XClient::has_window(const std::string& title) {
    const auto windows = top_level_windows(display_);
    return std::any_of(windows.begin(), windows.end(),
                       [&](Window window) { return titled(display_, window, title); });
}

void XClient::focus(Window window) {
    succeeds(display_, [&] {
        XRaiseWindow(display_, window);
        XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
    });
}

void XClient::send_key(KeySym keysym, bool shift, bool ctrl, bool alt) {
    const KeyCode code = XKeysymToKeycode(display_, keysym);
    if (code == 0) throw std::invalid_argument("no key for keysym " + std::to_string(keysym));
    // A character on the second level of its key (a capital, '#') needs Shift held.
    if (XkbKeycodeToKeysym(display_, code, 0, 0) != keysym &&
        XkbKeycodeToKeysym(display_, code, 0, 1) == keysym)
        shift = true;
    std::vector<KeyCode> held;
    for (auto [wanted, modifier] :
         {std::pair{ctrl, XK_Control_L}, std::pair{alt, XK_Alt_L}, std::pair{shift, XK_Shift_L}})
        if (wanted) held.push_back(XKeysymToKeycode(display_, modifier));
    for (KeyCode modifier : held) XTestFakeKeyEvent(display_, modifier, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        XTestFakeKeyEvent(display_, *it, False, CurrentTime);
    XSync(display_, False);
}

void XClient::press(std::string_view chord) {
    bool shift = false, ctrl = false, alt = false;
    std::string_view key = chord;
    for (std::size_t plus;
         (plus = key.find('+')) != std::string_view::npos && plus + 1 < key.size();
         key.remove_prefix(plus + 1)) {
        const std::string_view modifier = key.substr(0, plus);
        if (modifier == "shift")
            shift = true;
        else if (modifier == "ctrl")
            ctrl = true;
        else if (modifier == "alt")
            alt = true;
        else
            throw std::invalid_argument("unknown modifier in " + std::string(chord));
    }
    const KeySym keysym = XStringToKeysym(std::string(key).c_str());
    if (keysym == NoSymbol) throw std::invalid_argument("unknown key " + std::string(chord));
    send_key(keysym, shift, ctrl, alt);
}

void XClient::type(std::string_view text) {
    // Printable ASCII characters are their own keysyms.
    for (char c : text)
        send_key(static_cast<KeySym>(static_cast<unsigned char>(c)), false, false, false);
}

void XClient::move_to(Window window, int x, int y) {
    int root_x = 0, root_y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &root_x, &root_y,
                          &child);
    XTestFakeMotionEvent(display_, -1, root_x, root_y, CurrentTime);
}

void XClient::drag(Window window, int x1, int y1, int x2, int y2) {
    move_to(window, x1, y1);
    XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
    move_to(window, x2, y2);
    XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
    XSync(display_, False);
}

void XClient::move_pointer(int x, int y) {
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XSync(display_, False);
}

void XClient::click() {
    XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
    XSync(display_, False);
}

void XClient::wheel(Window window, int x, int y, bool up) {
    move_to(window, x, y);
    const unsigned button = up ? Button4 : Button5;
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    XTestFakeButtonEvent(display_, button, False, CurrentTime);
    XSync(display_, False);
}

std::optional<Size> XClient::size(Window window) {
    XWindowAttributes attributes{};
    if (!succeeds(display_, [&] { XGetWindowAttributes(display_, window, &attributes); }))
        return std::nullopt;
    return Size{attributes.width, attributes.height};
}

Size XClient::screen_size() const {
    const int screen = DefaultScreen(display_);
    return {DisplayWidth(display_, screen), DisplayHeight(display_, screen)};
}

std::optional<Image> XClient::capture(Window window) {
    XWindowAttributes attributes{};
    if (!succeeds(display_, [&] { XGetWindowAttributes(display_, window, &attributes); }) ||
        attributes.map_state != IsViewable)
        return std::nullopt;
    // Only the part on the screen can be read back (the window sits at the screen's origin).
    const Size screen = screen_size();
    const int width = std::min(attributes.width, screen.width - std::max(attributes.x, 0));
    const int height = std::min(attributes.height, screen.height - std::max(attributes.y, 0));
    XImage* shot = nullptr;
    if (!succeeds(display_,
                  [&] {
                      shot = XGetImage(display_, window, 0, 0, static_cast<unsigned>(width),
                                       static_cast<unsigned>(height), AllPlanes, ZPixmap);
                  }) ||
        !shot) {
        if (shot) XDestroyImage(shot);
        return std::nullopt;
    }
    Image image{width, height, {}};
    image.pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(shot, x, y);
            image.pixels.push_back(channel(pixel, shot->red_mask) << 16 |
                                   channel(pixel, shot->green_mask) << 8 |
                                   channel(pixel, shot->blue_mask));
        }
    XDestroyImage(shot);
    return image;
}

void XClient::resize(Window window, Size size) {
    succeeds(display_, [&] {
        XResizeWindow(display_, window, static_cast<unsigned>(size.width),
                      static_cast<unsigned>(size.height));
    });
}

void XClient::request_close(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    succeeds(display_, [&] { XSendEvent(display_, window, False, NoEventMask, &event); });
}

void XClient::unmap(Window window) {
    succeeds(display_, [&] { XUnmapWindow(display_, window); });
}

void XClient::map(Window window) {
    succeeds(display_, [&] { XMapWindow(display_, window); });
}

std::string XClient::window_class(Window window) {
    XClassHint hint{};
    if (!succeeds(display_, [&] { XGetClassHint(display_, window, &hint); })) return {};
    std::string text = std::string(hint.res_name ? hint.res_name : "") + " " +
                       (hint.res_class ? hint.res_class : "");
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    return text;
}

std::optional<Size> XClient::minimum_size(Window window) {
    XSizeHints hints{};
    long supplied = 0;
    if (!XGetWMNormalHints(display_, window, &hints, &supplied) || !(hints.flags & PMinSize))
        return std::nullopt;
    return Size{hints.min_width, hints.min_height};
}

}  // namespace riddle::e2e
