// SPDX-License-Identifier: GPL-2.0-or-later
// The program-wide failure report and the ways the game thread ends.
#pragma once

#include <string>
#include <string_view>

namespace riddle {

// Error numbers of the failure report.
enum ErrorNumber : int {
    kIllegalFunctionCall = 5,
    kDeviceIoError = 57,
    kDiskFull = 61,
    kPathFileAccessError = 75,
};

// Description of an error number ("Illegal function call" for 5, ...).
std::string_view error_description(int number);

// Thrown to end the game thread; the program then exits with `status`.
struct ProgramExit {
    int status = 0;
};

// Thrown by the window backend at a wait point or pause once the player has asked the window to
// close; the play loop catches it to save a scored game first, everywhere else it ends the run.
struct QuitRequested {};

// Thrown by a backend at an input wait point of a scored game when the game is to be saved now
// (the page is being hidden or closed); the play loop saves it as Esc would and plays on.
struct KeepRequested {};

// Reports a failure by a yes/no box titled "Unhandled Error #<number> - twisting-riddle" whose
// text names `where` it happened and the description, ending "Continue?". Returns when the
// player answers Yes (the caller then resumes after the failing operation); throws
// ProgramExit{1} on No.
void report_failure(int number, std::string_view where);

}  // namespace riddle
