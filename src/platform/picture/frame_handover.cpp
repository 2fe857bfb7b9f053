// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/picture/frame_handover.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace riddle {

FrameHandover::FrameHandover() : fd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (fd_ < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
}

FrameHandover::~FrameHandover() {
    close(fd_);
}

void FrameHandover::hand_over() {
    bool was_waiting = false;
    // The frame first: a title that waits goes with it, so that the two wake the window once.
    const bool new_frame = pending_.put(was_waiting);
    if (new_frame || title_.waiting()) signal();
}

void FrameHandover::wake() {
    signal();
}

void FrameHandover::signal() {
    const std::uint64_t one = 1;
    // The counter cannot overflow in practice; a full counter is readable anyway.
    while (write(fd_, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

void FrameHandover::clear() {
    std::uint64_t count = 0;
    while (read(fd_, &count, sizeof count) < 0 && errno == EINTR) {
    }
}

}  // namespace riddle
