// SPDX-License-Identifier: GPL-2.0-or-later
// The screens shown over whatever the player is on (help, the pause): drawn in the menus' look,
// left by any key, and the screen beneath put back exactly as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/key_queue.h"
#include "screen/screen_state.h"

namespace riddle {

// The colours of the screens' texts: titles and headings, keys and values, the rest.
inline constexpr int kOverTitleColour = 14;
inline constexpr int kOverKeyColour = 11;
inline constexpr int kOverTextColour = 7;

// The last text row inside the frame, and the line it shows.
inline constexpr int kBackRow = 23;
inline constexpr std::string_view kBackLine = "Any key goes back.";

// The picture and the drawing state, put back exactly when it goes.
class ScreenKept {
  public:
    ScreenKept();
    ~ScreenKept();
    ScreenKept(const ScreenKept&) = delete;
    ScreenKept& operator=(const ScreenKept&) = delete;

  private:
    std::vector<std::uint8_t> pixels_;
    ScreenState state_;
};

// Clears the whole screen and draws the menus' frame with its inner box at (12,12)-(621,373):
// text rows 2 to 23, columns 3 to 77.
void draw_over_frame();

// Draws with `draw`, waits for a key (taken, and read by nothing else), then puts the picture
// and the drawing state back exactly as they were, also when a quit or a keep leaves early. The
// clock of a scored game in play stops meanwhile. Returns the key, as typed.
KeyStroke show_over_screen(const std::function<void()>& draw);

// The pause of a scored game: the game covered until a key is typed, its clock stopped.
void show_pause();

}  // namespace riddle
