// SPDX-License-Identifier: GPL-2.0-or-later
// The fixture of the end-to-end tests: the real twisting-riddle started in a fresh directory on
// the display of $DISPLAY, driven by real key events and watched through window captures.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "image.h"
#include "process.h"
#include "replay_keys.h"
#include "x_client.h"

namespace riddle::e2e {

inline constexpr char kWindowTitle[] = "3 Geometric Twisting Riddle";
// How long a window or a screen is waited for. Generous: the title alone stands 8 s, and a
// ThreadSanitizer build starts slowly.
inline constexpr std::chrono::seconds kScreenTimeout{60};

class GameTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Where the game keeps its settings (XDG_CONFIG_HOME of every program the test starts).
    std::filesystem::path config_dir() const { return temp_.path() / "config"; }
    // Where the game runs and keeps its saved games.
    std::filesystem::path game_dir() const { return temp_.path() / "game"; }
    // The game's standard error, which must stay empty unless `stderr_expected_` is set.
    std::filesystem::path game_stderr() const { return temp_.path() / "game.err"; }
    // The settings file the game reads: under config_dir(); under Wine, in %APPDATA% of the
    // prefix that every test's program shares (made first when it is not there yet), removed
    // again at the test's end once written_settings() has been called.
    std::filesystem::path settings_file();
    // Writes `text` to the settings file; its path.
    std::filesystem::path written_settings(const std::string& text);

    // Starts the game in game_dir() with `args` and waits until its title screen shows, then
    // gives the window the keyboard focus. `env` entries ("NAME=value") override the environment.
    void start_game(const std::vector<std::string>& env = {},
                    const std::vector<std::string>& args = {});

    void press(const Keys& keys);

    // Captures the window until `shown` accepts a capture; the last capture is kept in
    // `screen_` (and written to the test directory when the wait fails).
    testing::AssertionResult wait_for(const std::function<bool(const Image&)>& shown,
                                      const std::string& what);
    testing::AssertionResult wait_for_image(const Image& expected, const std::string& what);
    testing::AssertionResult wait_for_menu(int entry);
    testing::AssertionResult wait_for_farewell();

    // The game's exit status once it has ended, or nothing when it still runs after `timeout`.
    std::optional<int> wait_for_exit(std::chrono::milliseconds timeout);
    // Presses the window's close button (WM_DELETE_WINDOW); the window must go away and the game
    // end with status 0 within 10 s (a generous bound: sanitizer builds and a save's fsyncs are
    // slow on a loaded machine). The time it took is printed as a figure.
    testing::AssertionResult close_ends_game();

    // Starts the game (`env` and `args` as start_game's) and plays the scored game of
    // scored_game_setup() and scored_game_turns(), each picture checked against riddle-replay's
    // `snaps`: [0] the scrambled start, [1] after the turns.
    void play_scored_game(const std::vector<Image>& snaps, const std::vector<std::string>& env = {},
                          const std::vector<std::string>& args = {});
    // SIGKILL 1.5 s after the last turn, then a new start up to the menu, then the close button.
    void kill_and_start_again();

    // Runs riddle-replay (with `options` before the script) with `keys` typed at its first wait
    // point and a `wait` after each group; after group i the frame is snapped to snap<i>.png in
    // replay_dir(). Returns the snaps in order.
    std::vector<Image> replay(const std::vector<Keys>& groups,
                              const std::vector<std::string>& options = {});
    std::filesystem::path replay_dir() const { return temp_.path() / "replay"; }

    TempDir temp_;
    std::unique_ptr<XClient> x_;
    std::unique_ptr<Child> game_;
    Window window_ = 0;
    Image screen_;
    bool stderr_expected_ = false;

  private:
    // Waits until no window bears the game's title any more.
    bool no_game_window();

    std::optional<std::filesystem::path> written_settings_;
};

// The key names of the scored game the save tests play: a new game at n = 3, difficulty 1,
// named "e2e", and a few turns after it.
Keys scored_game_setup();
Keys scored_game_turns();

// Screen checks on the pixels the game's screens fix.
bool title_shown(const Image& screen);
bool menu_shown(const Image& screen, int entry);
bool farewell_shown(const Image& screen);
// A one-line notice: text in colour 7 on row 12 of a black screen, and on no row beside it.
bool notice_shown(const Image& screen);

// The picture a window of `window` size shows of the 640x480 frame `game` at whole-number
// `scale`, centred with black bars around it, as far as it lies on a screen of `screen` size.
Image scaled(const Image& game, Size window, int scale, Size screen);
// The picture a window of `window` size shows of `game` when the scaling fills the window
// (platform/filled_picture.h), as far as it lies on a screen of `screen` size.
Image filled(const Image& game, Size window, Size screen);
// The largest whole multiple of 640x480 that fits in `window`.
int whole_scale(Size window);

}  // namespace riddle::e2e
