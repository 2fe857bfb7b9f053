// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/backends/wayland/keyboard.h"

#include <sys/mman.h>
#include <sys/timerfd.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace riddle {

namespace {

// X modifier masks of the state, as the key table reads them.
constexpr unsigned int kShiftMask = 1u << 0;
// Bit 1, X's Lock mask, is left out: Caps Lock shows in the keysym instead.
constexpr unsigned int kControlMask = 1u << 2;
constexpr unsigned int kMod1Mask = 1u << 3;

// Wayland key codes are evdev codes; xkb's are 8 above them, as X's are.
constexpr unsigned int kEvdevOffset = 8;

Keyboard* of(void* data) {
    return static_cast<Keyboard*>(data);
}

}  // namespace

// Each callback gets the Keyboard that use() passed as data. Losing the focus has to stop the
// repeat, because the key's release may then never be sent here.
const wl_keyboard_listener Keyboard::kListener = {
    .keymap =
        [](void* data, wl_keyboard*, std::uint32_t format, std::int32_t fd, std::uint32_t size) {
            if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1) of(data)->read_keymap(fd, size);
            // The descriptor belongs to the client, whatever the format, and would leak with each
            // keymap event if left open.
            close(fd);
        },
    .enter = [](void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {},
    .leave = [](void* data, wl_keyboard*, std::uint32_t,
                wl_surface*) { of(data)->arm_repeat(false); },
    .key = [](void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t key,
              std::uint32_t state) { of(data)->key(key, state == WL_KEYBOARD_KEY_STATE_PRESSED); },
    .modifiers =
        [](void* data, wl_keyboard*, std::uint32_t, std::uint32_t depressed, std::uint32_t latched,
           std::uint32_t locked, std::uint32_t group) {
            if (of(data)->state_ != nullptr)
                xkb_state_update_mask(of(data)->state_, depressed, latched, locked, 0, 0, group);
        },
    .repeat_info =
        [](void* data, wl_keyboard*, std::int32_t rate, std::int32_t delay) {
            // The rate is in repeats per second, 0 for none, and the delay in milliseconds. A
            // timer already running keeps its old values until it is armed again.
            of(data)->rate_ = rate;
            of(data)->delay_ = delay;
        },
};

Keyboard::Keyboard(std::function<void(unsigned long, unsigned int)> on_press)
    : on_press_(std::move(on_press)),
      context_(xkb_context_new(XKB_CONTEXT_NO_FLAGS)),
      repeat_fd_(timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK)) {
    if (repeat_fd_ < 0) throw std::system_error(errno, std::generic_category(), "timerfd_create");
}

// use(nullptr) must come before the close, as it disarms the timer through repeat_fd_.
Keyboard::~Keyboard() {
    use(nullptr);
    xkb_state_unref(state_);
    xkb_keymap_unref(keymap_);
    xkb_context_unref(context_);
    close(repeat_fd_);
}

// Takes over `keyboard` and releases the one before it; null just detaches. A repeat begun on the
// old keyboard ends here.
void Keyboard::use(wl_keyboard* keyboard) {
    if (keyboard_ != nullptr) wl_keyboard_release(keyboard_);
    keyboard_ = keyboard;
    arm_repeat(false);
    if (keyboard_ != nullptr) wl_keyboard_add_listener(keyboard_, &kListener, this);
}

void Keyboard::read_keymap(int fd, unsigned int size) {
    // A size of 0 would wrap around in `size - 1` below.
    if (context_ == nullptr || size == 0) return;
    void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (text == MAP_FAILED) return;
    // The text ends with its NUL within `size`.
    xkb_keymap* keymap =
        xkb_keymap_new_from_buffer(context_, static_cast<const char*>(text), size - 1,
                                   XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
    munmap(text, size);
    if (keymap == nullptr) return;
    xkb_state* state = xkb_state_new(keymap);
    if (state == nullptr) {
        xkb_keymap_unref(keymap);
        return;
    }
    // The old pair is dropped only once the new keymap and state both exist, so a keymap that
    // fails to load leaves the keyboard working as before.
    xkb_state_unref(state_);
    xkb_keymap_unref(keymap_);
    keymap_ = keymap;
    state_ = state;
}

// Only the release of the repeating key stops the repeat. With A held and then B, B takes over,
// and letting go of A changes nothing.
void Keyboard::key(unsigned int key, bool pressed) {
    if (state_ == nullptr) return;
    const unsigned int keycode = key + kEvdevOffset;
    if (!pressed) {
        if (keycode == repeating_) arm_repeat(false);
        return;
    }
    press(keycode);
    // The rate check also keeps arm_repeat from dividing by zero.
    if (rate_ > 0 && xkb_keymap_key_repeats(keymap_, keycode)) {
        repeating_ = keycode;
        arm_repeat(true);
    }
}

// Modifiers are read at each call, so a repeat follows those in effect at that moment. A modifier
// the keymap lacks gives a negative result and counts as not active.
void Keyboard::press(unsigned int keycode) {
    const auto active = [this](const char* name) {
        return xkb_state_mod_name_is_active(state_, name, XKB_STATE_MODS_EFFECTIVE) > 0;
    };
    const unsigned int state = (active(XKB_MOD_NAME_SHIFT) ? kShiftMask : 0) |
                               (active(XKB_MOD_NAME_CTRL) ? kControlMask : 0) |
                               (active(XKB_MOD_NAME_ALT) ? kMod1Mask : 0);
    on_press_(xkb_state_key_get_one_sym(state_, keycode), state);
}

// A delay of 600 and a rate of 25 give a first repeat after 600 ms and then one every 40 ms.
// Seconds and nanoseconds are split because tv_nsec must stay below one billion: a rate of 1
// becomes 1 s and 0 ns. When `on` is false, `when` stays all zero, which disarms the timer.
void Keyboard::arm_repeat(bool on) {
    itimerspec when{};
    if (on) {
        when.it_value = {delay_ / 1000, (delay_ % 1000) * 1000000L};
        const long interval_ns = 1000000000L / rate_;
        when.it_interval = {interval_ns / 1000000000L, interval_ns % 1000000000L};
        // A zero delay would disarm the timer: the first repeat comes at once instead.
        if (when.it_value.tv_sec == 0 && when.it_value.tv_nsec == 0) when.it_value.tv_nsec = 1;
    } else {
        repeating_ = 0;
    }
    timerfd_settime(repeat_fd_, 0, &when, nullptr);
}

// The read clears the timer's count. The descriptor does not block, so a call with nothing
// expired, as after a disarm, fails the size check and returns.
void Keyboard::repeat_due() {
    std::uint64_t count = 0;
    if (read(repeat_fd_, &count, sizeof count) != sizeof count || repeating_ == 0) return;
    // Repeats the window thread was too busy to send are not made up for: the key queue would
    // only overflow.
    press(repeating_);
}

}  // namespace riddle
