// SPDX-License-Identifier: GPL-2.0-or-later
// The key read and the waits built on it.
#include "ui/keyboard.h"

#include "platform/key_queue.h"

namespace riddle {

namespace {

// Empty reads since the last keystroke was read. From the second one on, every empty read is
// an input wait point: the caller has made a whole pass of its loop and found nothing.
int empty_reads = 0;

}  // namespace

std::string read_key() {
    KeyStroke k;
    if (!key_queue().pop(k)) {
        if (++empty_reads >= 2) platform().wait_point(WaitKind::Input);
        return {};
    }
    empty_reads = 0;
    if (k.character != 0 || k.scan == 0) return std::string(1, static_cast<char>(k.character));
    return std::string{'\0', static_cast<char>(k.scan)};
}

std::string await_key() {
    for (;;) {
        std::string code = read_key();
        if (!code.empty()) return code;
    }
}

void await_key_after_flush() {
    while (!read_key().empty()) {
    }
    await_key();
}

}  // namespace riddle
