// SPDX-License-Identifier: GPL-2.0-or-later
// The keyboard's queue: a ring of 16 two-byte slots (character byte, scan-code byte). One slot
// always stays free, so at most 15 keystrokes wait; one that arrives while 15 wait is dropped.
// One producer (the window's key handling) and one consumer (the game's reads): the writer
// alone moves the write position and the reader alone the read position, so no lock is needed.
#pragma once

#include <atomic>
#include <cstdint>

namespace riddle {

struct KeyStroke {
    std::uint8_t character = 0;
    std::uint8_t scan = 0;
};

class KeyQueue {
  public:
    static constexpr int kSlots = 16;

    // Appends a keystroke; false when the queue was full and it was dropped.
    bool push(KeyStroke k) {
        const int w = write_.load(std::memory_order_relaxed);
        const int next = (w + 1) % kSlots;
        if (next == read_.load(std::memory_order_acquire)) return false;
        slots_[w] = k;
        write_.store(next, std::memory_order_release);
        return true;
    }

    // Takes the oldest keystroke; false when none is waiting.
    bool pop(KeyStroke& out) {
        const int r = read_.load(std::memory_order_relaxed);
        if (r == write_.load(std::memory_order_acquire)) return false;
        out = slots_[r];
        read_.store((r + 1) % kSlots, std::memory_order_release);
        return true;
    }

    bool empty() const {
        return read_.load(std::memory_order_acquire) == write_.load(std::memory_order_acquire);
    }

  private:
    KeyStroke slots_[kSlots];
    std::atomic<int> read_{0};
    std::atomic<int> write_{0};
};

// The one key queue of the program.
KeyQueue& key_queue();

}  // namespace riddle
