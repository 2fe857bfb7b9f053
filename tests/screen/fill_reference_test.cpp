// SPDX-License-Identifier: GPL-2.0-or-later
// paint_area and paint_tiled against a plain wave expansion with a fresh visited map.
#include <random>

#include "screen/raster_checks.h"
#include "screen/screen.h"
#include "screen/wave_fill.h"
#include "support/fixture.h"

namespace riddle {
namespace {

// Shapes of lines at every slope and arcs in the border colour 4, crossed by strokes of
// other colours that the fills must paint over.
void draw_shapes() {
    draw_box(20, 20, 619, 459, 4);
    draw_line(20, 240, 320, 20, 4);
    draw_line(320, 20, 619, 240, 4);
    draw_line(60, 459, 200, 100, 4);
    draw_line(100, 300, 500, 330, 4);
    draw_line(400, 459, 560, 300, 4);
    draw_arc(320, 240, 90, 4, 0, 6.283185307179586);
    draw_arc(320, 240, 60, 4, 0.5, 5.5);
    draw_arc(150, 380, 45, 4, 4.0, 1.0);
    draw_arc(500, 130, 70, 4, 3.14159, 0);
    draw_arc(500, 160, 30, 4, 1.5707963267948966, 3.141592653589793);
    draw_line(0, 0, 639, 479, 2);
    draw_line(0, 479, 639, 0, 7);
    draw_arc(250, 250, 120, 5, 0, 6.283185307179586);
}

// A clip rectangle, put in force with set_view unless it is the whole screen.
struct View {
    Clip clip;
    bool set;
};

// The screen after `paint` ran on `base` with the view in force; `paint` gets the start point
// (x, y) relative to the view.
template <typename Paint>
ScreenPixels painted_in_view(const ScreenPixels& base, const View& view, int x, int y,
                             Paint paint) {
    restore_screen(base);
    if (view.set) set_view(view.clip.x1, view.clip.y1, view.clip.x2, view.clip.y2);
    paint(x - view.clip.x1, y - view.clip.y1);
    reset_view();
    return save_screen();
}

TEST_F(HeadlessTest, FillsMatchTheWaveExpansion) {
    draw_shapes();
    const ScreenPixels base = save_screen();
    const Tile tile = game_tile();
    const View views[] = {{{0, 0, 639, 479}, false}, {{150, 90, 480, 399}, true}};
    int fills = 0;
    for (const auto& view : views) {
        for (int y = 5; y < kScreenHeight; y += 113) {
            for (int x = 3; x < kScreenWidth; x += 157, ++fills) {
                const bool tiled = fills % 3 == 0;
                const int fill = fills % 2 == 0 ? 4 : fills % 16;  // sometimes the border colour
                ScreenPixels expected = base;
                reference_fill(expected, view.clip, x, y, 4, [&](int px, int py) {
                    return tiled ? tile_colour(tile, px, py) : fill;
                });
                const ScreenPixels actual = painted_in_view(base, view, x, y, [&](int rx, int ry) {
                    if (tiled) {
                        paint_tiled(rx, ry, tile, 4);
                    } else {
                        paint_area(rx, ry, fill, 4);
                    }
                });
                ASSERT_EQ(changed_pixels(expected, actual), PixelSet{})
                    << "start " << x << "," << y << (tiled ? " tiled" : "");
            }
        }
    }
}

// Speckle at about the density where border pixels start to enclose regions: ragged runs that
// split and merge from row to row, pockets reached only around corners, regions touching the
// clip rectangle. Other colours, the fill colour among them, lie inside the regions.
TEST_F(HeadlessTest, FillsMatchTheWaveExpansionOnSpeckle) {
    std::mt19937 random(20260305);
    ScreenPixels base(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
    for (std::uint8_t& p : base) {
        const int colour = static_cast<int>(random() % 32);
        p = static_cast<std::uint8_t>(colour < 13 ? 4 : colour % 16 == 4 ? 5 : colour % 16);
    }
    const View views[] = {{{0, 0, 639, 479}, false}, {{201, 133, 440, 350}, true}};
    int fills = 0;
    for (const auto& view : views) {
        for (int start = 0; start < 40; ++start, ++fills) {
            const Clip& clip = view.clip;
            const int x = clip.x1 + static_cast<int>(random() % (clip.x2 - clip.x1 + 1));
            const int y = clip.y1 + static_cast<int>(random() % (clip.y2 - clip.y1 + 1));
            const int fill = fills % 5 == 0 ? 4 : 1 + fills % 15;
            ScreenPixels expected = base;
            reference_fill(expected, clip, x, y, 4, [fill](int, int) { return fill; });
            const ScreenPixels actual = painted_in_view(
                base, view, x, y, [fill](int rx, int ry) { paint_area(rx, ry, fill, 4); });
            ASSERT_EQ(changed_pixels(expected, actual), PixelSet{}) << "start " << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace riddle
