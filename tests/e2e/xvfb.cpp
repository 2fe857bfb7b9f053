// SPDX-License-Identifier: GPL-2.0-or-later
#include "xvfb.h"

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace riddle::e2e {

Xvfb::Xvfb(const std::filesystem::path& dir, int width, int height)
    : display_file_(dir / ("display-" + std::to_string(width))),
      server_({"Xvfb", "-displayfd", "1", "-screen", "0",
               std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"},
              dir, environment_with({}), display_file_,
              dir / ("xvfb-" + std::to_string(width) + ".log")) {
    for (int i = 0; i < 100 && display_.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream file(display_file_);
        std::string number;
        if (file >> number) display_ = ":" + number;
    }
    if (display_.empty()) throw std::runtime_error("Xvfb did not start");
    // An X server resets when its last client leaves, and refuses connections meanwhile: one
    // connection stays open while the programs come and go.
    held_ = XOpenDisplay(display_.c_str());
    if (!held_) throw std::runtime_error("cannot connect to Xvfb " + display_);
}

Xvfb::~Xvfb() {
    XCloseDisplay(held_);
}

}  // namespace riddle::e2e
