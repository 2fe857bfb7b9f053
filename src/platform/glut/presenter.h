// Shows the frame buffer in the window: a texture of the palette colours, drawn at the
// largest whole scale that fits the window, centred on black. Window thread only, with the
// window's GL context current.
#pragma once

namespace riddle {

void init_presenter();
// Uploads the frame when it has changed since the last upload; true when it did.
bool present_if_changed();
// Display callback: draws the texture.
void draw_frame();
// Reshape callback.
void resize_view(int width, int height);

}  // namespace riddle
