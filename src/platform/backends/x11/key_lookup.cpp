// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/backends/x11/key_lookup.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

namespace riddle {

namespace {

KeyLookup last;

}  // namespace

KeyLookup last_key_lookup() {
    return last;
}

}  // namespace riddle

extern "C" int XLookupString(XKeyEvent* event, char* buffer, int bytes, KeySym* keysym,
                             XComposeStatus* status) {
    using Lookup = int (*)(XKeyEvent*, char*, int, KeySym*, XComposeStatus*);
    static const auto xlib = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "XLookupString"));
    // Without Xlib's own (not loaded after this program), the key is known to nobody.
    KeySym found = NoSymbol;
    const int length = xlib != nullptr ? xlib(event, buffer, bytes, &found, status) : 0;
    if (keysym != nullptr) *keysym = found;
    riddle::last = {found, event->state};
    return length;
}
