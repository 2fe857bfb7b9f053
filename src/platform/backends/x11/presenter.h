// SPDX-License-Identifier: GPL-2.0-or-later
// Shows the frames the game hands over: a texture of the palette colours, drawn at the largest
// whole scale that fits the window, centred on black. Only the rows that changed since the
// last frame are converted and uploaded, and, where the GL can show part of the back buffer
// (GLX_MESA_copy_sub_buffer), drawn and shown. Window thread only, with the window's GL
// context current.
#pragma once

#include "platform/picture/frame_handover.h"
#include "platform/picture/placement.h"

namespace riddle {

void init_presenter();
// Takes the newest frame handed over, if any, uploads what changed and draws it; true when it
// drew.
bool present_new_frame(FrameHandover& handover);
// The shown palette changed (the colour-vision aid): converts the last frame again and draws it.
void present_in_new_palette();
// Display callback (expose, resize): draws the last frame again; nothing before the first.
void draw_frame();
// Where the picture lies in the window now.
Placement picture_placement();
// Reshape callback.
void resize_view(int width, int height);

}  // namespace riddle
