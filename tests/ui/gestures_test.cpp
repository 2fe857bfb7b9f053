// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/gestures.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/state.h"
#include "platform/keys/key_names.h"

namespace riddle {
namespace {

// The play screen with the core's own flat-view frame.
FlatView view_of(int n, int column, int row, bool playing = true) {
    start_up();
    FlatView view = current_flat_view();
    view.n = n;
    view.column = column;
    view.row = row;
    view.playing = playing;
    return view;
}

// The keys, by their script names, that the events give.
std::string keys_of(const std::vector<PointerEvent>& events, const FlatView& view) {
    GestureRecogniser recogniser;
    std::vector<KeyStroke> keys;
    for (const PointerEvent& e : events) recogniser.feed(e, view, keys);
    std::ostringstream names;
    for (const KeyStroke& k : keys) {
        std::string name;
        for (const char* candidate : {"Up", "Down", "Left", "Right", "2", "4", "6", "7", "8", "9"})
            if (parse_key_name(candidate)->character == k.character &&
                parse_key_name(candidate)->scan == k.scan)
                name = candidate;
        names << (names.tellp() > 0 ? " " : "") << (name.empty() ? "?" : name);
    }
    return names.str();
}

// A press at pixel (x0, y0) and its release at pixel (x1, y1), on a picture of scale 1.
std::vector<PointerEvent> drag(int x0, int y0, int x1, int y1, float reach = 16) {
    return {{PointerKind::Down, x0 + 0.5f, y0 + 0.5f, reach},
            {PointerKind::Up, x1 + 0.5f, y1 + 0.5f, 0}};
}

TEST(Gestures, ATapMovesTheCursorToTheCellAndASwipeAlsoTurnsTheLayerItsWay) {
    struct Case {
        int n, column, row;
        std::vector<PointerEvent> events;
        const char* keys;
    };
    const Case cases[] = {
        // The flat view is (260,240)-(379,359): column 1 at the left, row 1 at the bottom.
        {3, 2, 2, drag(260, 359, 260, 359), "Left Down"},
        {10, 1, 1, drag(379, 240, 379, 240),
         "Right Right Right Right Right Right Right Right "
         "Right Up Up Up Up Up Up Up Up Up"},
        {10, 10, 10, drag(379, 240, 379, 240), ""},
        {2, 1, 1, drag(320, 300, 320, 300), "Right"},
        {2, 1, 1, drag(319, 299, 319, 299), "Up"},
        {3, 1, 1, drag(265, 355, 300, 355), "6"},
        {3, 1, 1, drag(375, 355, 330, 350), "Right Right 4"},
        {3, 1, 1, drag(265, 355, 270, 300), "8"},
        {3, 1, 1, drag(265, 245, 266, 300), "Up Up 2"},
        // Under the reach a move is a tap; the reach is the backend's, in frame pixels.
        {3, 1, 1, drag(265, 355, 280, 355), ""},
        {3, 1, 1, drag(265, 355, 273, 355, 8), "6"},
        // The release may lie anywhere: the press picks the cell.
        {3, 1, 1, drag(265, 355, 600, 355), "6"},
        // A press off the flat view, or taken away, is no gesture.
        {3, 2, 2, drag(259, 300, 300, 300), ""},
        {3, 2, 2, drag(300, 360, 300, 300), ""},
        {3, 2, 2, drag(380, 300, 300, 300), ""},
        {3, 2, 2, drag(300, 239, 300, 300), ""},
        {3,
         2,
         2,
         {{PointerKind::Down, 300, 300, 16},
          {PointerKind::Cancel, 0, 0, 0},
          {PointerKind::Up, 300, 300, 0}},
         ""},
        {3, 2, 2, {{PointerKind::Up, 300, 300, 0}}, ""},
        // A second press replaces one never released.
        {3,
         2,
         2,
         {{PointerKind::Down, 265, 355, 16},
          {PointerKind::Down, 375, 245, 16},
          {PointerKind::Up, 375, 245, 0}},
         "Right Up"},
        {3, 2, 2, {{PointerKind::WheelUp}, {PointerKind::WheelDown}}, "9 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " cursor " << c.column << "," << c.row
                                        << " press " << c.events[0].x << "," << c.events[0].y);
        EXPECT_EQ(keys_of(c.events, view_of(c.n, c.column, c.row)), c.keys);
    }
}

TEST(Gestures, NothingComesOfThemOffThePlayScreen) {
    const FlatView off = view_of(3, 1, 1, false);
    EXPECT_EQ(keys_of(drag(265, 355, 330, 355), off), "");
    EXPECT_EQ(keys_of({{PointerKind::WheelUp}, {PointerKind::WheelDown}}, off), "");
}

}  // namespace
}  // namespace riddle
