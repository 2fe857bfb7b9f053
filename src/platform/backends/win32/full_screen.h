// SPDX-License-Identifier: GPL-2.0-or-later
// Full screen on and off (Alt+Enter): the window without its frame over the whole of its
// monitor, and back to where and how large it was.
#pragma once

#include <windows.h>

namespace riddle {

class FullScreen {
  public:
    void toggle(HWND window);

  private:
    bool on_ = false;
    LONG_PTR style_ = 0;
    WINDOWPLACEMENT placement_{};
};

}  // namespace riddle
