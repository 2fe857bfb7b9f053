// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/backends/win32/picture.h"

namespace riddle {

Placement picture_placement(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return place_picture(client.right, client.bottom);
}

Picture::Picture() {
    BITMAPINFOHEADER& h = bitmap_.header;
    h.biSize = sizeof h;
    h.biWidth = kScreenWidth;
    h.biHeight = -kScreenHeight;  // rows from the top
    h.biPlanes = 1;
    h.biBitCount = 8;
    h.biCompression = BI_RGB;
    h.biClrUsed = 16;
}

void Picture::take_new_frame(HWND window, FrameHandover& handover) {
    if (!handover.take(incoming_)) return;
    int first = 0;
    int end = kScreenHeight;
    if (have_frame_) {
        while (first < end && !row_differs(*shown_, *incoming_, first)) ++first;
        while (end > first && !row_differs(*shown_, *incoming_, end - 1)) --end;
        if (first == end) return;
    }
    shown_.swap(incoming_);
    const Placement p = picture_placement(window);
    if (!have_frame_) {
        have_frame_ = true;
        InvalidateRect(window, nullptr, FALSE);
        return;
    }
    const RECT band{p.left, p.top + first * p.scale, p.left + p.width, p.top + end * p.scale};
    InvalidateRect(window, &band, FALSE);
}

void Picture::paint(HWND window) {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window, &paint);
    const Placement p = picture_placement(window);
    const int width = p.width;
    const int height = p.height;
    if (have_frame_) {
        const std::array<Rgb, 16>& palette = shown_palette();
        for (std::size_t i = 0; i < palette.size(); ++i)
            bitmap_.colours[i] = {palette[i].b, palette[i].g, palette[i].r, 0};
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchDIBits(dc, p.left, p.top, width, height, 0, 0, kScreenWidth, kScreenHeight,
                      shown_->data(), reinterpret_cast<const BITMAPINFO*>(&bitmap_), DIB_RGB_COLORS,
                      SRCCOPY);
        ExcludeClipRect(dc, p.left, p.top, p.left + width, p.top + height);
    }
    FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EndPaint(window, &paint);
}

}  // namespace riddle
