// SPDX-License-Identifier: GPL-2.0-or-later
// The playing time of a game: adding one play period to the accumulated time.
#pragma once

#include <string>

namespace riddle {

// Adds the play period from STARTTIME to ENDTIME (HH:MM:SS texts) to TTIME (HH:MM:SS; the hour
// keeps its last two digits); only TTIME changes. The period runs from the date in STARTDATE
// (MM-DD-YYYY; when that is not a date, the day of the month in STARTD) to today; a period that
// comes out negative counts as 0.
void ZIKAN(const std::string& STARTD, const std::string& STARTDATE, const std::string& STARTTIME,
           std::string& TTIME, const std::string& ENDTIME);

}  // namespace riddle
