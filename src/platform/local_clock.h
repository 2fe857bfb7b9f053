// SPDX-License-Identifier: GPL-2.0-or-later
// The system clock read as local calendar time, to the millisecond.
#pragma once

#include "platform/platform.h"

namespace riddle {

LocalTime system_local_time();

}  // namespace riddle
