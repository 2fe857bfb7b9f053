// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/failure.h"

#include "platform/platform.h"

namespace riddle {

std::string_view error_description(int number) {
    switch (number) {
        case kIllegalFunctionCall:
            return "Illegal function call";
        case kDeviceIoError:
            return "Device I/O error";
        case kDiskFull:
            return "Disk full";
        case kPathFileAccessError:
            return "Path/File access error";
        default:
            return "Unprintable error";
    }
}

void report_failure(int number, std::string_view where) {
    const std::string title = "Unhandled Error #" + std::to_string(number) + " - twisting-riddle";
    std::string text = "Error in ";
    text += where;
    text += ": ";
    text += error_description(number);
    text += "\n\nContinue?";
    if (!platform().ask_yes_no(title, text)) throw ProgramExit{1};
}

}  // namespace riddle
