// SPDX-License-Identifier: GPL-2.0-or-later
// The saved-game files a test compares with riddle-replay's.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace riddle::e2e {

inline constexpr char kSummaryFile[] = "TAVIQ1.DAT";
inline constexpr char kCubeFile[] = "TAVIQ2.DAT";

// The local date now, MM-DD-YYYY, as the summary record writes it.
std::string today();

// The game's save files equal those of the replay, apart from the start date and the play
// time, which must be a date of the test's run and a few minutes at most.
testing::AssertionResult same_saves(const std::filesystem::path& game,
                                    const std::filesystem::path& replay,
                                    const std::string& first_day);

}  // namespace riddle::e2e
