// SPDX-License-Identifier: GPL-2.0-or-later
// The page's buttons "Colour-vision aid" and "Sound" (choices.js) set the player's choices here;
// the page keeps them in the browser's storage and sets them again at each visit.
#include <emscripten.h>

#include "platform/frame.h"
#include "platform/settings/player_choices.h"

extern "C" EMSCRIPTEN_KEEPALIVE void web_set_choices(int colour_aid, int mute) {
    riddle::set_colour_aid(colour_aid != 0);
    riddle::set_muted(mute != 0);
}
