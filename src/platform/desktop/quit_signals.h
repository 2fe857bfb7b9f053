// SPDX-License-Identifier: GPL-2.0-or-later
// The signals a desktop sends to end a program politely: SIGTERM and SIGHUP (log-out, shut-down,
// a closed terminal) and SIGINT (Ctrl+C). They are blocked in every thread and read through a
// signalfd that the window thread polls beside the X connection, so no code runs in a signal
// handler; once blocked they stay blocked, so a second signal cannot cut a save short.
#pragma once

namespace riddle {

class QuitSignals {
  public:
    // Blocks the signals in the calling thread, which must be the only thread so far: the
    // threads it starts later inherit the mask. Throws std::system_error when no signalfd can
    // be made.
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // The descriptor to poll; it turns readable when one of the signals has arrived.
    int fd() const { return fd_; }

  private:
    int fd_;
};

}  // namespace riddle
