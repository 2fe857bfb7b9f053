// SPDX-License-Identifier: GPL-2.0-or-later
// The system's clocks: the local calendar time to the millisecond, and the steady clock that
// backends use for their monotonic milliseconds.
#pragma once

#include <chrono>
#include <cstdint>

#include "platform/platform.h"

namespace riddle {

LocalTime system_local_time();

// std::chrono::steady_clock in whole milliseconds, and back.
std::int64_t steady_ms();
std::chrono::steady_clock::time_point steady_time_point(std::int64_t ms);

}  // namespace riddle
