// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/backends/win32/picture.h"

#include "platform/picture/filled_picture.h"
#include "platform/settings/player_choices.h"

namespace riddle {

// Keeps the window's copy of the game's frame and paints it, either stretched from 8-bit pixels or
// from a cached 32-bit image. Picture::take_new_frame swaps in a new frame, empties the cached
// image and invalidates the part of the window that changed; the drawing itself happens later, in
// paint. Both get the placement from the same calculation, so the invalidated band lies where
// paint puts those rows.
Placement picture_placement(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return place_picture(client.right, client.bottom, scaling());
}

Picture::Picture() {
    BITMAPINFOHEADER& h = bitmap_.header;
    h.biSize = sizeof h;
    h.biWidth = kScreenWidth;
    h.biHeight = -kScreenHeight;  // rows from the top
    h.biPlanes = 1;
    h.biBitCount = 8;
    h.biCompression = BI_RGB;
    // An 8-bit bitmap otherwise implies 256 colours, and the struct holds just 16 after the
    // header.
    h.biClrUsed = 16;
}

void Picture::take_new_frame(HWND window, FrameHandover& handover) {
    if (!handover.take(incoming_)) return;
    int first = 0;
    int end = kScreenHeight;
    // Narrows first and end to the span of changed rows: if only rows 5 and 9 differ they become 5
    // and 10, and an identical frame makes them meet, so nothing is repainted.
    if (have_frame_) {
        while (first < end && !row_differs(*shown_, *incoming_, first)) ++first;
        while (end > first && !row_differs(*shown_, *incoming_, end - 1)) --end;
        if (first == end) return;
    }
    // The old frame becomes the buffer handed to the next take.
    shown_.swap(incoming_);
    filled_.clear();
    const Placement p = picture_placement(window);
    // The first frame, or another scaling chosen: the whole window again.
    if (!have_frame_ || p.fill != painted_fill_) {
        have_frame_ = true;
        InvalidateRect(window, nullptr, FALSE);
        return;
    }
    const ViewRows rows = view_rows(p, first, end);
    const RECT band{p.left, rows.first, p.left + p.width, rows.end};
    InvalidateRect(window, &band, FALSE);
}

void Picture::paint_filled(HDC dc, const Placement& p) {
    // Left and top are not compared, since a moved picture of the same size is the same pixels
    // drawn elsewhere.
    const bool same = !filled_.empty() && p.width == filled_for_.width &&
                      p.height == filled_for_.height && filled_aid_ == colour_aid();
    if (!same) {
        filled_for_ = p;
        filled_aid_ = colour_aid();
        const std::size_t stride = static_cast<std::size_t>(p.width) * kBgraBytes.bytes;
        filled_.resize(stride * static_cast<std::size_t>(p.height));
        draw_filled_rows(*shown_, p, 0, p.height, kBgraBytes, filled_.data(), stride);
    }
    BITMAPINFOHEADER h{};
    h.biSize = sizeof h;
    h.biWidth = p.width;
    h.biHeight = -p.height;  // rows from the top
    h.biPlanes = 1;
    h.biBitCount = 32;
    h.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, p.left, p.top, static_cast<DWORD>(p.width), static_cast<DWORD>(p.height),
                      0, 0, 0, static_cast<UINT>(p.height), filled_.data(),
                      reinterpret_cast<const BITMAPINFO*>(&h), DIB_RGB_COLORS);
}

void Picture::paint(HWND window) {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window, &paint);
    const Placement p = picture_placement(window);
    const int width = p.width;
    const int height = p.height;
    painted_fill_ = p.fill;
    if (have_frame_ && p.fill) {
        paint_filled(dc, p);
        // Takes the picture out of the clip region, so that the black fill below paints only
        // around it and does not flicker over it.
        ExcludeClipRect(dc, p.left, p.top, p.left + width, p.top + height);
    } else if (have_frame_) {
        const std::array<Rgb, 16>& palette = shown_palette();
        // The colours are read afresh at each paint, so a changed palette needs only a repaint.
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
