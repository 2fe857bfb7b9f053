// SPDX-License-Identifier: GPL-2.0-or-later
// The numbers the page's modules and the backend's exports share: the bits web_key_down reports
// and the kinds of web_pointer's events. The build writes them, as they stand here, into the
// page's module page_constants.js (page_constants.cmake): each is one line
// `inline constexpr int kName = number;`.
#pragma once

#include "platform/pointer_queue.h"

namespace riddle::page {

// What web_key_down reports.
inline constexpr int kQueued = 1;
inline constexpr int kDropped = 2;  // the key queue was full
inline constexpr int kFullScreenToggle = 4;
inline constexpr int kColourAidToggle = 8;  // F2
inline constexpr int kMuteToggle = 16;      // F3
inline constexpr int kOwnKey = 32;          // added to kQueued, kDropped: a key of one's own

// The kinds of web_pointer's events.
inline constexpr int kPointerDown = 0;
inline constexpr int kPointerUp = 1;
inline constexpr int kPointerCancel = 2;
inline constexpr int kWheelUp = 3;
inline constexpr int kWheelDown = 4;
static_assert(kPointerDown == static_cast<int>(PointerKind::Down) &&
              kPointerUp == static_cast<int>(PointerKind::Up) &&
              kPointerCancel == static_cast<int>(PointerKind::Cancel) &&
              kWheelUp == static_cast<int>(PointerKind::WheelUp) &&
              kWheelDown == static_cast<int>(PointerKind::WheelDown));

}  // namespace riddle::page
