// The playing time of a game: adding one play period to the accumulated time.
#pragma once

#include <string>

namespace riddle {

// Adds the play period from STARTTIME to ENDTIME (HH:MM:SS texts) to TTIME (HH:MM:SS; the hour
// keeps its last two digits). The period runs from the date in STARTDATE (or, when that is
// empty, the day of the month in STARTD) to today; a period that comes out negative counts as 0.
void ZIKAN(std::string& STARTD, std::string& STARTTIME, std::string& TTIME, std::string& ENDTIME);

}  // namespace riddle
