// SPDX-License-Identifier: GPL-2.0-or-later
// The drawing state shared by the screen services, and the small helpers they all use.
#pragma once

#include <cstdint>

#include "platform/frame.h"

namespace riddle {

inline constexpr int kTextRows = 30;
inline constexpr int kTextColumns = 80;
inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;

struct Rect {
    int x1, y1, x2, y2;  // inclusive
    bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

inline constexpr Rect kWholeScreen{0, 0, kScreenWidth - 1, kScreenHeight - 1};

struct ScreenState {
    int foreground = 15;
    int background = 0;
    int row = 1;     // text cursor, 1..30
    int column = 1;  // 1..80; 81 after a print that filled the row and did not end the line
    bool cursor_visible = true;
    Rect clip = kWholeScreen;
    int origin_x = 0;
    int origin_y = 0;
};

ScreenState& screen_state();

// Held for the whole of an operation that writes the frame: on the way out it marks the frame
// as changed, so that the backend hands over the new picture at the next wait point.
class FrameWrite {
  public:
    FrameWrite() = default;
    ~FrameWrite() { ++frame().version; }
    FrameWrite(const FrameWrite&) = delete;
    FrameWrite& operator=(const FrameWrite&) = delete;
};

// Rounds half away from zero (arc centres), saturating like round_even.
int round_away(double v);

// Writes one absolute pixel (low four bits of the colour) if it lies inside `clip`. The caller
// holds a FrameWrite.
inline void plot(int x, int y, int colour, const Rect& clip) {
    if (clip.contains(x, y)) frame().at(x, y) = static_cast<std::uint8_t>(colour & 15);
}

// Fills an absolute rectangle with a colour. The caller holds a FrameWrite.
void fill_rect(const Rect& r, int colour);

}  // namespace riddle
