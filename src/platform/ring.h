// SPDX-License-Identifier: GPL-2.0-or-later
// A ring of `Slots` slots between one producer and one consumer: the writer alone moves the
// write position and the reader alone the read position, so no lock is needed. One slot always
// stays free, so at most Slots - 1 items wait; one that arrives while they do is dropped.
#pragma once

#include <atomic>

namespace riddle {

template <typename Item, int Slots>
class Ring {
  public:
    static constexpr int kSlots = Slots;

    // Appends an item; false when the ring was full and it was dropped.
    bool push(const Item& item) {
        const int w = write_.load(std::memory_order_relaxed);
        const int next = (w + 1) % kSlots;
        if (next == read_.load(std::memory_order_acquire)) return false;
        slots_[w] = item;
        write_.store(next, std::memory_order_release);
        return true;
    }

    // Takes the oldest item; false when none is waiting.
    bool pop(Item& out) {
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
    Item slots_[kSlots];
    std::atomic<int> read_{0};
    std::atomic<int> write_{0};
};

}  // namespace riddle
