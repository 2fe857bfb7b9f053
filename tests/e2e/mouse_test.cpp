// SPDX-License-Identifier: GPL-2.0-or-later
// The mouse on the flat view: clicks, drags and wheel steps in the real window, at 640x480, at
// twice the size and in full screen, show what riddle-replay shows after the keys they stand for.
// The Windows program under Wine too, with 960x720 (the picture at its own size, letterboxed) in
// place of 1280x960: Wine keeps a window within the 1024x768 screen.
#include <array>

#include "game_fixture.h"

namespace riddle::e2e {
namespace {

// A gesture in frame pixels, and the keys it stands for with the cursor where the one before
// left it. Each round of them ends with the cursor and the face where it began.
struct Step {
    const char* what;
    int wheel;                              // steps before the drags: 1 up, -1 down, 0 none
    std::vector<std::array<int, 4>> drags;  // press at (x, y), release at (x, y)
    Keys keys;
};
const Step kSteps[] = {
    {"a click on a cell", 0, {{370, 250, 370, 250}}, {"Right", "Right", "Up", "Up"}},
    {"a drag along a row", 0, {{270, 290, 330, 292}}, {"Left", "Left", "Down", "6"}},
    {"a drag along a column", 0, {{330, 350, 328, 250}}, {"Right", "Down", "8"}},
    {"a wheel step up", 1, {}, {"9"}},
    {"a wheel step down and a click", -1, {{270, 350, 270, 350}}, {"7", "Left"}},
};

enum class Round { Plain, Double, Letterboxed, Full };  // 640x480, 1280x960, 960x720, full screen
#ifdef RIDDLE_WINE_PREFIX
const Round kRounds[] = {Round::Plain, Round::Letterboxed, Round::Full};
#else
const Round kRounds[] = {Round::Plain, Round::Double, Round::Full};
#endif

TEST_F(GameTest, ClicksDragsAndWheelStepsPlayAsTheirKeysAtEveryScale) {
    const Keys exercise_game = {"Enter", "Right", "Enter"};  // new game, n = 3, exercise
    std::vector<Keys> groups = {exercise_game};
    for ([[maybe_unused]] const Round round : kRounds)
        for (const Step& step : kSteps) groups.push_back(step.keys);
    const auto snaps = replay(groups);

    ASSERT_NO_FATAL_FAILURE(start_game());
    ASSERT_TRUE(wait_for_menu(1));
    press(exercise_game);
    ASSERT_TRUE(wait_for_image(snaps[0], "the solved n = 3 cube"));
    const Size screen = x_->screen_size();
    std::size_t shown = 0;
    for (const Round round : kRounds) {
        Size window{640, 480};
        if (round == Round::Double || round == Round::Letterboxed) {
            window = round == Round::Double ? Size{1280, 960} : Size{960, 720};
            x_->resize(window_, window);
        } else if (round == Round::Full) {
            x_->resize(window_, {640, 480});
            ASSERT_TRUE(wait_for_image(snaps[shown], "back at 640x480"));
            press({"alt+Enter"});
            window = screen;
        }
        const int scale = whole_scale(window);
        const std::string where = " at " + std::to_string(window.width) + "x" +
                                  std::to_string(window.height) +
                                  (round == Round::Full ? ", full" : "");
        ASSERT_TRUE(
            wait_for_image(scaled(snaps[shown], window, scale, screen), "the cube" + where));
        // Window pixel of frame pixel (x, y): the top-left one of its block.
        const int left = (window.width - 640 * scale) / 2;
        const int top = (window.height - 480 * scale) / 2;
        for (const Step& step : kSteps) {
            if (step.wheel != 0)
                x_->wheel(window_, left + 320 * scale, top + 300 * scale, step.wheel > 0);
            for (const auto& [x1, y1, x2, y2] : step.drags)
                x_->drag(window_, left + x1 * scale, top + y1 * scale, left + x2 * scale,
                         top + y2 * scale);
            ++shown;
            ASSERT_TRUE(
                wait_for_image(scaled(snaps[shown], window, scale, screen), step.what + where));
        }
    }
}

}  // namespace
}  // namespace riddle::e2e
