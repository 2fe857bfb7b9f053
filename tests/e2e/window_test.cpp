// SPDX-License-Identifier: GPL-2.0-or-later
// The window: the close button outside a game, Alt+Enter, crisp scaling when resized, and the
// X window where no Wayland compositor answers.
#include "game_fixture.h"

namespace riddle::e2e {
namespace {

TEST_F(GameTest, CloseButtonOnTheTitleEndsTheProgramAndSavesNothing) {
    ASSERT_NO_FATAL_FAILURE(start_game());
    EXPECT_TRUE(close_ends_game());
    // Only the lock the game holds on its saved games while it runs.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(game_dir()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"TAVIQ.LCK"});
}

// A Wayland session whose compositor does not answer: the X window, with nothing on stderr
// (TearDown checks it); asked for by name, a Wayland window that cannot be had is an error.
TEST_F(GameTest, WithoutAWaylandCompositorTheXWindowOpensUnlessWaylandIsAskedFor) {
    const std::string nowhere = "WAYLAND_DISPLAY=" + (temp_.path() / "no-compositor").string();
    ASSERT_NO_FATAL_FAILURE(start_game({nowhere}));
    EXPECT_TRUE(close_ends_game());

    const std::filesystem::path err = temp_.path() / "wayland.err";
    Child asked({RIDDLE_GAME_PATH, "--wayland"}, game_dir(), environment_with({nowhere}),
                temp_.path() / "wayland.out", err);
    EXPECT_EQ(asked.wait(std::chrono::seconds(10)), 2);
    EXPECT_EQ(read_file(err), "twisting-riddle: cannot connect to the Wayland display\n");
}

// Docks match the window to the desktop entry by its class; the window is never smaller than the
// picture.
TEST_F(GameTest, TheWindowNamesItsClassAndAsksForTheWholePicture) {
    ASSERT_NO_FATAL_FAILURE(start_game());
    EXPECT_EQ(x_->window_class(window_), "twisting-riddle twisting-riddle");
    EXPECT_EQ(x_->minimum_size(window_), (Size{640, 480}));
    EXPECT_TRUE(close_ends_game());
}

TEST_F(GameTest, AltEnterTogglesFullScreenWithoutAKeystrokeReachingTheGame) {
    ASSERT_NO_FATAL_FAILURE(start_game());
    ASSERT_TRUE(wait_for_menu(1));
    // The farewell's prompt ends the program on any keystroke at all.
    press({"Up", "Enter"});
    ASSERT_TRUE(wait_for_farewell());
    const Image farewell = screen_;
    const Size screen = x_->screen_size();

    press({"alt+Enter"});
    ASSERT_TRUE(wait_for_image(scaled(farewell, screen, whole_scale(screen), screen),
                               "the farewell in full screen"));
    press({"alt+Enter"});
    ASSERT_TRUE(wait_for_image(farewell, "the farewell in its 640x480 window again"));
    // The prompt checks for a key every 100 ms.
    EXPECT_EQ(wait_for_exit(std::chrono::seconds(1)), std::nullopt)
        << "Alt+Enter reached the game as a keystroke";
    press({"space"});
    EXPECT_EQ(wait_for_exit(std::chrono::seconds(10)), 0);
}

TEST_F(GameTest, ResizedWindowShowsEveryPixelAsACrispBlockLetterboxed) {
    ASSERT_NO_FATAL_FAILURE(start_game());
    ASSERT_TRUE(wait_for_menu(1));
    const Image menu = screen_;
    const Size screen = x_->screen_size();
    // Only the part of a window on the screen can be captured: each case shows its black bars
    // (if any) and the top-left of the doubled picture.
    for (const Size size : {Size{1280, 960}, Size{1400, 960}, Size{1280, 1100}, Size{900, 600}}) {
        x_->resize(window_, size);
        EXPECT_TRUE(wait_for_image(scaled(menu, size, whole_scale(size), screen),
                                   "the menu in a " + std::to_string(size.width) + "x" +
                                       std::to_string(size.height) + " window"));
    }
    x_->resize(window_, {640, 480});
    EXPECT_TRUE(wait_for_image(menu, "the menu in a 640x480 window again"));
    // Outside a game the close button simply ends the program.
    EXPECT_TRUE(close_ends_game());
}

}  // namespace
}  // namespace riddle::e2e
