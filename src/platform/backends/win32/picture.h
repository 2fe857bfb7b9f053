// SPDX-License-Identifier: GPL-2.0-or-later
// The picture in the window: the frame as an 8-bit device-independent bitmap with the 16
// colours of the shown palette, stretched by the largest whole scale that fits the client area and
// centred on black. Window thread only.
#pragma once

#include <windows.h>

#include <memory>

#include "platform/backends/win32/frame_handover.h"
#include "platform/picture/placement.h"

namespace riddle {

// Where the picture lies in the window's client area.
Placement picture_placement(HWND window);

class Picture {
  public:
    Picture();

    // Takes the newest frame handed over, if any, and invalidates the band of the window that
    // shows the rows that changed.
    void take_new_frame(HWND window, FrameHandover& handover);
    // WM_PAINT: draws the picture and the black around it (nothing before the first frame).
    void paint(HWND window);

  private:
    struct Bitmap {
        BITMAPINFOHEADER header;
        RGBQUAD colours[16];
    };
    Bitmap bitmap_{};
    bool have_frame_ = false;
    std::unique_ptr<FramePixels> shown_ = std::make_unique<FramePixels>();
    std::unique_ptr<FramePixels> incoming_ = std::make_unique<FramePixels>();
};

}  // namespace riddle
