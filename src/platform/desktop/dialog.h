// SPDX-License-Identifier: GPL-2.0-or-later
// The yes/no question box: a desktop dialog program (zenity, else kdialog, else xmessage),
// started without a shell. With none of them available the question goes to stderr and the
// answer is No.
#pragma once

#include <string>

namespace riddle {

bool ask_with_dialog(const std::string& title, const std::string& text);

}  // namespace riddle
