// paint_area and paint_tiled against a plain wave expansion with a fresh visited map.
#include <functional>
#include <vector>

#include "screen/raster_checks.h"
#include "screen/screen.h"
#include "support/fixture.h"

namespace riddle {
namespace {

struct Clip {
    int x1, y1, x2, y2;
};

enum Direction : unsigned { kLeft = 1, kRight = 2, kUp = 4, kDown = 8 };

// The wave expansion as written: each queued pixel carries the directions still to try; a
// pixel reached by a move does not try the way back.
void reference_fill(ScreenPixels& screen, const Clip& clip, int x, int y, int border,
                    const std::function<int(int, int)>& colour_at) {
    auto inside = [&](int px, int py) {
        return px >= clip.x1 && px <= clip.x2 && py >= clip.y1 && py <= clip.y2;
    };
    if (!inside(x, y) || at(screen, x, y) == border) return;
    std::vector<std::uint8_t> visited(screen.size(), 0);
    struct Item {
        int x, y;
        unsigned directions;
    };
    at(screen, x, y) = static_cast<std::uint8_t>(colour_at(x, y));
    visited[static_cast<std::size_t>(y) * kScreenWidth + x] = 1;
    std::vector<Item> wave{{x, y, kLeft | kRight | kUp | kDown}};
    const struct {
        Direction direction;
        int dx, dy;
        Direction back;
    } moves[] = {
        {kLeft, -1, 0, kRight}, {kRight, 1, 0, kLeft}, {kUp, 0, -1, kDown}, {kDown, 0, 1, kUp}};
    while (!wave.empty()) {
        std::vector<Item> next;
        for (const Item& item : wave) {
            for (const auto& move : moves) {
                if (!(item.directions & move.direction)) continue;
                const int nx = item.x + move.dx, ny = item.y + move.dy;
                if (!inside(nx, ny)) continue;
                const std::size_t index = static_cast<std::size_t>(ny) * kScreenWidth + nx;
                if (visited[index]) continue;
                visited[index] = 1;
                if (screen[index] == border) continue;
                screen[index] = static_cast<std::uint8_t>(colour_at(nx, ny));
                next.push_back({nx, ny, (kLeft | kRight | kUp | kDown) & ~unsigned{move.back}});
            }
        }
        wave = std::move(next);
    }
}

// The colour of the absolute pixel (x, y) under the tile: bit (7 - x mod 8) of the four bytes
// of row (y mod rows), byte i giving bit i of the colour.
int tile_colour(const Tile& tile, int x, int y) {
    const std::size_t row = static_cast<std::size_t>(y) % ((tile.size() + 3) / 4);
    int colour = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t index = 4 * row + i;
        const unsigned byte = index < tile.size() ? static_cast<unsigned char>(tile[index]) : 0;
        if ((byte >> (7 - x % 8)) & 1) colour |= 1 << i;
    }
    return colour;
}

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

TEST_F(HeadlessTest, FillsMatchTheWaveExpansion) {
    draw_shapes();
    const ScreenPixels base = save_screen();
    const Tile tile = game_tile();
    const struct {
        Clip view;
        bool set;
    } views[] = {{{0, 0, 639, 479}, false}, {{150, 90, 480, 399}, true}};
    int fills = 0;
    for (const auto& view : views) {
        for (int y = 5; y < kScreenHeight; y += 113) {
            for (int x = 3; x < kScreenWidth; x += 157, ++fills) {
                const bool tiled = fills % 3 == 0;
                const int fill = fills % 2 == 0 ? 4 : fills % 16;  // sometimes the border colour
                ScreenPixels expected = base;
                reference_fill(expected, view.view, x, y, 4, [&](int px, int py) {
                    return tiled ? tile_colour(tile, px, py) : fill;
                });
                restore_screen(base);
                if (view.set) set_view(view.view.x1, view.view.y1, view.view.x2, view.view.y2);
                const double rx = x - view.view.x1, ry = y - view.view.y1;
                if (tiled) {
                    paint_tiled(rx, ry, tile, 4);
                } else {
                    paint_area(rx, ry, fill, 4);
                }
                reset_view();
                ASSERT_EQ(changed_pixels(expected, save_screen()), PixelSet{})
                    << "start " << x << "," << y << (tiled ? " tiled" : "");
            }
        }
    }
}

}  // namespace
}  // namespace riddle
