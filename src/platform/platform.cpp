// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/platform.h"

#include <cassert>
#include <csignal>
#include <utility>

namespace riddle {

namespace {
Platform* current = nullptr;
}

Platform& platform() {
    assert(current != nullptr);
    return *current;
}

void Platform::defer_work(std::int64_t due_ms, std::function<void()> work) {
    work_ = std::move(work);
    work_due_ms_ = due_ms;
}

void Platform::cancel_work() {
    work_ = nullptr;
}

std::optional<std::int64_t> Platform::run_due_work(std::int64_t now_ms) {
    if (!work_) return std::nullopt;
    if (now_ms < work_due_ms_) return work_due_ms_;
    // The work may leave new work behind.
    std::function<void()> work = std::move(work_);
    work_ = nullptr;
    work();
    // cppcheck-suppress knownConditionTrueFalse ; work() may have deferred new work
    if (!work_) return std::nullopt;
    return work_due_ms_;
}

void set_platform(Platform* backend) {
    current = backend;
#ifdef SIGXFSZ
    // A write beyond the file-size limit then fails with EFBIG, reported as a full disk, instead
    // of ending the program.
    if (backend != nullptr) std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace riddle
