// SPDX-License-Identifier: GPL-2.0-or-later
// The picture in the window: the frame as an 8-bit device-independent bitmap with the 16
// colours of the shown palette, stretched by the largest whole scale that fits the client area and
// centred on black; or, with the scaling that fills the window, the filled picture
// (platform/filled_picture.h) as a 32-bit bitmap drawn as it stands. Window thread only.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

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
    // Draws the filled picture of `p`, made again when the frame, the size or the palette changed.
    void paint_filled(HDC dc, const Placement& p);

    struct Bitmap {
        BITMAPINFOHEADER header;
        RGBQUAD colours[16];
    };
    Bitmap bitmap_{};
    bool have_frame_ = false;
    std::unique_ptr<FramePixels> shown_ = std::make_unique<FramePixels>();
    std::unique_ptr<FramePixels> incoming_ = std::make_unique<FramePixels>();
    bool painted_fill_ = false;  // the scaling of the last paint
    // The filled picture of the shown frame (empty when it is to be made again), its placement
    // and palette.
    std::vector<std::uint8_t> filled_;
    Placement filled_for_{1, 0, 0, kScreenWidth, kScreenHeight};
    bool filled_aid_ = false;
};

}  // namespace riddle
