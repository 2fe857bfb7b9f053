// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/backends/x11/title_bar.h"

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "platform/title_status.h"

namespace riddle {

namespace {

// Interns two atoms once and uses them for each title change; until init_title_bar has run both
// are None, which the X server rejects as a property name or type.
Atom net_wm_name = None;
Atom utf8_string = None;

}  // namespace

void init_title_bar() {
    Display* display = glXGetCurrentDisplay();
    // False has the server create the atom if no client has yet.
    net_wm_name = XInternAtom(display, "_NET_WM_NAME", False);
    utf8_string = XInternAtom(display, "UTF8_STRING", False);
}

void show_title_bar(const std::string& utf8_title) {
    Display* display = glXGetCurrentDisplay();
    const Window window = glXGetCurrentDrawable();
    // Format 8 counts bytes, not characters: "é" adds 2 to the length.
    XChangeProperty(display, window, net_wm_name, utf8_string, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(utf8_title.data()),
                    static_cast<int>(utf8_title.size()));
    // Sets WM_NAME and WM_ICON_NAME, and flushes.
    glutSetWindowTitle(latin1_title(utf8_title).c_str());
}

}  // namespace riddle
