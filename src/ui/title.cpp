// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/title.h"

#include <numbers>
#include <span>

#include "platform/settings/player_choices.h"
#include "screen/screen.h"
#include "ui/clock.h"
#include "ui/menu_frame.h"

namespace riddle {

namespace {

constexpr double kPi = std::numbers::pi;

struct Arc {
    double cx, cy, radius, from, to;
};
struct Line {
    double x1, y1, x2, y2;
};

// Strokes drawn arcs first, then lines, shifted by (dx, dy).
struct Strokes {
    std::span<const Arc> arcs;
    std::span<const Line> lines;
};

void draw_strokes(const Strokes& strokes, double dx, double dy, int colour) {
    for (const Arc& a : strokes.arcs)
        draw_arc(a.cx + dx, a.cy + dy, a.radius, colour, a.from, a.to);
    for (const Line& l : strokes.lines)
        draw_line(l.x1 + dx, l.y1 + dy, l.x2 + dx, l.y2 + dy, colour);
}

// A logo glyph: a double contour 30 pixels apart, its band filled from (fill_x, fill_y) in its
// colour up to that colour.
struct Glyph {
    Strokes strokes;
    double fill_x, fill_y;
    int colour;
};

// The digit 3, x 40 to 180.
constexpr Arc kThreeArcs[] = {
    {55, 140, 15, kPi, 0},           {90, 120, 20, kPi / 2, kPi},
    {90, 120, 50, kPi / 2, kPi},     {130, 120, 20, 0, kPi / 2},
    {130, 120, 50, 0, kPi / 2},      {130, 130, 20, 3 * kPi / 2, 0},
    {130, 130, 50, 5 * kPi / 3, 0},  {100, 165, 15, kPi / 2, 3 * kPi / 2},
    {130, 200, 50, 0, kPi / 3},      {130, 200, 20, 0, kPi / 2},
    {130, 210, 20, 3 * kPi / 2, 0},  {130, 210, 50, 3 * kPi / 2, 0},
    {90, 210, 20, kPi, 3 * kPi / 2}, {90, 210, 50, kPi, 3 * kPi / 2},
    {55, 190, 15, 0, kPi},
};
constexpr Line kThreeLines[] = {
    {40, 145, 40, 120},   {70, 145, 70, 120},   {86, 70, 134, 70},   {86, 100, 134, 100},
    {180, 116, 180, 134}, {150, 116, 150, 134}, {96, 150, 134, 150}, {96, 180, 134, 180},
    {180, 194, 180, 216}, {150, 194, 150, 216}, {86, 230, 134, 230}, {86, 260, 134, 260},
    {40, 186, 40, 214},   {70, 186, 70, 214},
};

// G, x 185 to 313: an open ring whose top arm ends in a round cap and whose lower right rises
// into a spur reaching into the bowl.
constexpr Arc kGArcs[] = {
    {253, 130, 60, 0, kPi / 2},       {253, 130, 30, 0, kPi / 2},
    {245, 130, 60, kPi / 2, kPi},     {245, 130, 30, kPi / 2, kPi},
    {245, 200, 60, kPi, 3 * kPi / 2}, {245, 200, 30, kPi, 3 * kPi / 2},
    {253, 200, 60, 3 * kPi / 2, 0},   {253, 200, 30, 3 * kPi / 2, 0},
    {298, 130, 15, kPi, 0},
};
constexpr Line kGLines[] = {
    {241, 70, 257, 70},   {241, 100, 257, 100}, {185, 126, 185, 204}, {215, 126, 215, 204},
    {241, 260, 257, 260}, {241, 230, 257, 230}, {313, 170, 313, 204}, {253, 170, 313, 170},
    {253, 170, 253, 200}, {253, 200, 283, 200},
};

// T, x 319 to 460: a bar with round ends on a stem with a round foot, joined by curved
// shoulders.
constexpr Arc kTArcs[] = {
    {334, 85, 15, kPi / 2, 3 * kPi / 2},
    {445, 85, 15, 3 * kPi / 2, kPi / 2},
    {345, 130, 30, 0, kPi / 2},
    {435, 130, 30, kPi / 2, kPi},
    {390, 245, 15, kPi, 0},
};
constexpr Line kTLines[] = {
    {330, 70, 449, 70},   {330, 100, 349, 100}, {431, 100, 449, 100},
    {375, 126, 375, 248}, {405, 126, 405, 248},
};

// R, x 463 to 599: a stem, a bowl round a closed counter and a slanting leg.
constexpr Arc kRArcs[] = {
    {530, 130, 60, 3 * kPi / 2, kPi / 2},
    {530, 130, 30, 3 * kPi / 2, kPi / 2},
};
constexpr Line kRLines[] = {
    {463, 70, 534, 70},   {463, 70, 463, 260},  {463, 260, 493, 260}, {493, 260, 493, 190},
    {493, 190, 500, 190}, {500, 190, 561, 260}, {561, 260, 599, 260}, {599, 260, 537, 188},
    {493, 100, 534, 100}, {493, 160, 534, 160}, {493, 100, 493, 160},
};

constexpr Glyph kLogo[] = {
    {{kThreeArcs, kThreeLines}, 100, 165, 1},
    {{kGArcs, kGLines}, 200, 165, 4},
    {{kTArcs, kTLines}, 390, 180, 3},
    {{kRArcs, kRLines}, 478, 165, 6},
};

// The stroke letters of PIECES in a 20x40 cell with its top-left corner at (0,0).
constexpr Arc kPArcs[] = {{10, 10, 10, 3 * kPi / 2, kPi / 2}};
constexpr Line kPLines[] = {{0, 0, 0, 40}, {0, 0, 10, 0}, {10, 20, 0, 20}};
constexpr Line kILines[] = {{0, 0, 20, 0}, {10, 0, 10, 40}, {0, 40, 20, 40}};
constexpr Line kELines[] = {{0, 0, 0, 40}, {0, 0, 20, 0}, {0, 20, 20, 20}, {0, 40, 20, 40}};
constexpr Arc kCArcs[] = {{10, 10, 10, 0, kPi}, {10, 30, 10, kPi, 2 * kPi}};
constexpr Line kCLines[] = {{0, 10, 0, 30}};
constexpr Arc kSArcs[] = {{10, 10, 10, 0, 3 * kPi / 2}, {10, 30, 10, kPi, kPi / 2}};

constexpr Strokes kPieces[] = {
    {kPArcs, kPLines}, {{}, kILines}, {{}, kELines}, {kCArcs, kCLines}, {{}, kELines}, {kSArcs, {}},
};

}  // namespace

void SYOKIGAMEN() {
    for (const Glyph& g : kLogo) {
        draw_strokes(g.strokes, 0, 0, g.colour);
        paint_area(g.fill_x, g.fill_y, g.colour, g.colour);
    }

    set_view(225, 270, 415, 330);
    double cell_x = 10;
    for (const Strokes& letter : kPieces) {
        draw_strokes(letter, cell_x, 10, 3);
        cell_x += 30;
    }
    set_view(0, 0, 639, 399);

    // The edition the title names, part of its picture: not the release's number.
    print_at(21, 60, "Ver.2.2", 3);
    print_at(23, 20, "3 Geometric Twisting Riddle (PIECES)", 6);
    set_color(7);
    if (title_pause() == TitlePause::KeyEnds)
        timed_pause_or_key(8);
    else
        timed_pause(8);
    clear_screen();
}

}  // namespace riddle
