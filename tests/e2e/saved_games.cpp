// SPDX-License-Identifier: GPL-2.0-or-later
#include "saved_games.h"

#include <ctime>
#include <regex>

#include "process.h"

namespace riddle::e2e {

namespace {

// START (MM-DD-YYYY) and TIME (HH:MM:SS) of the 58-byte summary record depend on the clock.
constexpr std::size_t kStartOffset = 36;
// Ten characters of date and eight of time, bytes 36 to 53 of the record.
constexpr std::size_t kClockFieldsLength = 18;

}  // namespace

std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%m-%d-%Y", &local);
    return text;
}

testing::AssertionResult same_saves(const std::filesystem::path& game,
                                    const std::filesystem::path& replay,
                                    const std::string& first_day) {
    const std::string cube = read_file(game / kCubeFile);
    // read_file gives "" for a missing file, so without the empty check two absent cube files
    // would count as equal.
    if (cube.empty() || cube != read_file(replay / kCubeFile))
        return testing::AssertionFailure()
               << "the cube file (" << cube.size() << " bytes) differs from riddle-replay's";
    std::string summary = read_file(game / kSummaryFile);
    std::string expected = read_file(replay / kSummaryFile);
    // The size check must come first: it keeps the substr and erase calls below within the record.
    if (summary.size() != 58 || expected.size() != 58)
        return testing::AssertionFailure() << "the summary file holds " << summary.size()
                                           << " bytes instead of one 58-byte record";
    const std::string clock_fields = summary.substr(kStartOffset, kClockFieldsLength);
    // Group 1 captures the date; the time may run from 00:00:00 to 00:09:59.
    static const std::regex played("(\\d\\d-\\d\\d-\\d{4})00:0\\d:[0-5]\\d");
    std::smatch match;
    // Two dates are accepted because a run may pass midnight between `first_day` and now.
    if (!std::regex_match(clock_fields, match, played) ||
        (match[1] != first_day && match[1] != today()))
        return testing::AssertionFailure()
               << "start date and play time read \"" << clock_fields << "\"";
    // The same 18 bytes are cut from both records, so the remaining 40 must match exactly,
    // whatever the clock read in the replay.
    summary.erase(kStartOffset, kClockFieldsLength);
    expected.erase(kStartOffset, kClockFieldsLength);
    if (summary != expected)
        return testing::AssertionFailure() << "the summary record differs from riddle-replay's";
    return testing::AssertionSuccess();
}

}  // namespace riddle::e2e
