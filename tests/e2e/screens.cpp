// SPDX-License-Identifier: GPL-2.0-or-later
// Recognising the game's screens by pixels their drawing fixes.
#include "game_fixture.h"

#include <algorithm>
#include <array>

#include "platform/picture/filled_picture.h"

namespace riddle::e2e {

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// The recognisers call this before reading fixed pixel positions, which hold only for an unscaled
// 640 by 480 picture.
bool full_frame(const Image& screen) {
    return screen.width == kWidth && screen.height == kHeight;
}

// True when some pixel of text row `row` (1-based), columns `first`..`last`, has the colour.
bool text_has_colour(const Image& screen, int row, int first, int last, int colour) {
    // A text cell is 8 pixels wide and 16 high: row 12 covers y 176 to 191, and columns 15 to 57
    // cover x 112 to 455.
    const Pixel wanted = palette_pixel(colour);
    for (int y = 16 * (row - 1); y < 16 * row; ++y)
        for (int x = 8 * (first - 1); x < 8 * last; ++x)
            if (screen.at(x, y) == wanted) return true;
    return false;
}

}  // namespace

bool title_shown(const Image& screen) {
    // The digit 3 of the logo: its filled band and its left stroke, in colour 1 (as either
    // palette shows it: the colour-vision aid may be on).
    if (!full_frame(screen)) return false;
    // Both pixels must match under the same palette; one from each does not count.
    for (const bool aid : {false, true})
        if (screen.at(100, 165) == palette_pixel(1, aid) &&
            screen.at(40, 130) == palette_pixel(1, aid))
            return true;
    return false;
}

bool menu_shown(const Image& screen, int entry) {
    if (!full_frame(screen)) return false;
    const Pixel green = palette_pixel(2);
    // These four points must all be green before the entries are looked at.
    for (auto [x, y] : {std::pair{0, 0}, {633, 385}, {217, 119}, {376, 250}})
        if (screen.at(x, y) != green) return false;
    // Entry i stands at row 2i + 7 from column 30; only the chosen one is in colour 11.
    for (int i = 1; i <= 4; ++i)
        if (text_has_colour(screen, 2 * i + 7, 30, 46, 11) != (i == entry)) return false;
    return true;
}

bool notice_shown(const Image& screen) {
    // Rows 11 and 13 must be free of colour 7, so text of several adjoining lines is not taken for
    // the notice.
    return full_frame(screen) && screen.at(0, 0) == palette_pixel(0) &&
           text_has_colour(screen, 12, 1, 80, 7) && !text_has_colour(screen, 11, 1, 80, 7) &&
           !text_has_colour(screen, 13, 1, 80, 7);
}

bool farewell_shown(const Image& screen) {
    // Both lines are required, the one in colour 11 on row 12 and the one in colour 7 on row 30,
    // the last of the screen.
    return full_frame(screen) && screen.at(0, 0) == palette_pixel(0) &&
           text_has_colour(screen, 12, 15, 57, 11) && text_has_colour(screen, 30, 1, 25, 7);
}

Keys scored_game_setup() {
    // Menu entry 1, then n = 3 and difficulty 1 on the settings screen, then the name.
    return {"Enter", "Right", "Down", "Right", "Enter", "e", "2", "e", "Enter"};
}

Keys scored_game_turns() {
    return {"8", "Right", "6", "Up", "Up", "4", "9", "2"};
}

Image scaled(const Image& game, Size window, int scale, Size screen) {
    // The margins centre the game in the window: 1024 by 768 at scale 1 gives 192 and 144. They
    // turn negative when the scaled game is larger than the window, which crops it evenly.
    const int left = (window.width - game.width * scale) / 2;
    const int top = (window.height - game.height * scale) / 2;
    // Only the part of the window that fits the screen is built, while the centring still uses the
    // full window size.
    Image picture{std::min(window.width, screen.width), std::min(window.height, screen.height), {}};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const int gx = x - left, gy = y - top;
            // Checked before dividing, since -1 / 2 is 0 in C++ and would repeat the first column
            // in the margin.
            const bool inside =
                gx >= 0 && gy >= 0 && gx < game.width * scale && gy < game.height * scale;
            picture.pixels.push_back(inside ? game.at(gx / scale, gy / scale) : palette_pixel(0));
        }
    return picture;
}

Image filled(const Image& game, Size window, Size screen) {
    auto frame = std::make_unique<FramePixels>();
    std::array<Pixel, 16> colours{};
    for (int i = 0; i < 16; ++i) colours[static_cast<std::size_t>(i)] = palette_pixel(i);
    // Turns each colour back into its palette index, the form the drawing code takes. Every pixel
    // of `game` must be one of the 16 colours; any other would get index 16.
    for (std::size_t i = 0; i < frame->size(); ++i)
        (*frame)[i] = static_cast<std::uint8_t>(
            std::find(colours.begin(), colours.end(), game.pixels[i]) - colours.begin());
    const Placement p = place_picture(window.width, window.height, Scaling::Fill);
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(p.width) * p.height * 3);
    // Rows are packed without padding, so the pixel at px, py starts at byte (py * p.width + px) *
    // 3, as read back below.
    draw_filled_rows(*frame, p, 0, p.height, kRgbBytes, rgb.data(),
                     static_cast<std::size_t>(p.width) * 3);
    Image picture{std::min(window.width, screen.width), std::min(window.height, screen.height), {}};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const int px = x - p.left, py = y - p.top;
            // Positions outside the placed picture get colour 0, and each position pushes exactly
            // one pixel to keep the row order.
            if (px < 0 || py < 0 || px >= p.width || py >= p.height) {
                picture.pixels.push_back(palette_pixel(0));
                continue;
            }
            const std::uint8_t* c = rgb.data() + (static_cast<std::size_t>(py) * p.width + px) * 3;
            // The first byte goes highest: bytes 1, 2, 3 become 0x010203.
            picture.pixels.push_back((Pixel{c[0]} << 16) | (Pixel{c[1]} << 8) | Pixel{c[2]});
        }
    return picture;
}

int whole_scale(Size window) {
    // Integer division rounds down and the tighter side decides: 1920 by 1080 gives min(3, 2) = 2.
    // A window smaller than the game on either side gives 0.
    return std::min(window.width / 640, window.height / 480);
}

}  // namespace riddle::e2e
