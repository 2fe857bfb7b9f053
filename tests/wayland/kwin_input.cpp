// SPDX-License-Identifier: GPL-2.0-or-later
// kwin-input: keys and the mouse into KWin through its fake input protocol.
// Usage: kwin-input ARGUMENT... where each argument is a key's evdev code, or a modifier's code
// and a key's held together (CODE+CODE); or move:X,Y (the pointer to the logical point X, Y),
// down and up (the left button), wheel:N (N steps of the wheel, negative ones away from the
// player). They go one after another, a few milliseconds apart. Exit status 0 when KWin took
// them, 1 when it offers no fake input.
#include <wayland-client.h>

#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "fake-input.h"

namespace {

org_kde_kwin_fake_input* fake_input = nullptr;

void add_global(void*, wl_registry* registry, std::uint32_t name, const char* interface,
                std::uint32_t version) {
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fake_input = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
}

void remove_global(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener kRegistry = {.global = add_global, .global_remove = remove_global};

void key(std::uint32_t code, bool pressed) {
    org_kde_kwin_fake_input_keyboard_key(
        fake_input, code, pressed ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
}

}  // namespace

int main(int argc, char* argv[]) {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) return 1;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistry, nullptr);
    wl_display_roundtrip(display);
    if (fake_input == nullptr) {
        std::fputs("kwin-input: no fake input offered\n", stderr);
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake_input, "twisting-riddle tests", "typing keys");
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        constexpr std::uint32_t kLeftButton = 0x110;  // BTN_LEFT
        constexpr double kWheelStep = 15.0;           // what one notch of a wheel sends
        if (argument.starts_with("move:")) {
            double x = 0, y = 0;
            std::sscanf(argument.c_str() + 5, "%lf,%lf", &x, &y);
            org_kde_kwin_fake_input_pointer_motion_absolute(fake_input, wl_fixed_from_double(x),
                                                            wl_fixed_from_double(y));
        } else if (argument == "down" || argument == "up") {
            org_kde_kwin_fake_input_button(fake_input, kLeftButton,
                                           argument == "down" ? WL_POINTER_BUTTON_STATE_PRESSED
                                                              : WL_POINTER_BUTTON_STATE_RELEASED);
        } else if (argument.starts_with("wheel:")) {
            org_kde_kwin_fake_input_axis(
                fake_input, WL_POINTER_AXIS_VERTICAL_SCROLL,
                wl_fixed_from_double(kWheelStep * std::stoi(argument.substr(6))));
        }
        if (!argument.empty() && !std::isdigit(static_cast<unsigned char>(argument[0]))) {
            wl_display_roundtrip(display);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        std::vector<std::uint32_t> codes;
        for (const char* part = argv[i]; *part != '\0';) {
            char* end = nullptr;
            codes.push_back(static_cast<std::uint32_t>(std::strtoul(part, &end, 10)));
            part = *end == '+' ? end + 1 : end;
        }
        for (const std::uint32_t code : codes) key(code, true);
        for (auto code = codes.rbegin(); code != codes.rend(); ++code) key(*code, false);
        wl_display_roundtrip(display);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    wl_display_roundtrip(display);
    org_kde_kwin_fake_input_destroy(fake_input);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
