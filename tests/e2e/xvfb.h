// SPDX-License-Identifier: GPL-2.0-or-later
// An Xvfb of its own on a free display, for a program that must not share the X server of the
// other tests (a benchmark, a compositor shown in an X window). Ended by its process id.
#pragma once

#include <X11/Xlib.h>

#include <filesystem>
#include <string>

#include "process.h"

namespace riddle::e2e {

class Xvfb {
  public:
    // Starts it with one screen of `width` x `height` pixels, its files in the directory `dir`;
    // throws std::runtime_error when it does not come up.
    Xvfb(const std::filesystem::path& dir, int width, int height);
    ~Xvfb();
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    // ":N", for DISPLAY.
    const std::string& display() const { return display_; }

  private:
    std::filesystem::path display_file_;
    Child server_;
    std::string display_;
    Display* held_ = nullptr;
};

}  // namespace riddle::e2e
