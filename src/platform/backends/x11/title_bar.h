// SPDX-License-Identifier: GPL-2.0-or-later
// The window's title on X: _NET_WM_NAME in UTF-8 for today's window managers, and WM_NAME (through
// freeglut) in ISO 8859-1 for the others. Window thread only, with the window current.
#pragma once

#include <string>

namespace riddle {

// Looks up the atoms once, after the window is made (a round trip to the X server).
void init_title_bar();

// Shows `utf8_title` as the window's title; sends it without waiting for the X server.
void show_title_bar(const std::string& utf8_title);

}  // namespace riddle
