// SPDX-License-Identifier: GPL-2.0-or-later
// The real twisting-riddle in a Wayland window on headless compositors: each screenshot of the
// window holds the frame exactly (every picture pixel one palette colour and the same whole
// number of device pixels), keys reach the game (its pictures equal riddle-replay's for the same
// keys), the close request saves the game in play as riddle-replay's Esc does, and waiting for
// a key wakes none of the program's threads.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <ostream>
#include <thread>

#include "compositor.h"
#include "device_picture.h"
#include "game_fixture.h"
#include "platform/backends/wayland/surface_size.h"
#include "platform/frame.h"
#include "platform/picture/placement.h"
#include "saved_games.h"
#include "thread_sanitizer.h"

namespace riddle::e2e {
namespace {

using namespace std::chrono_literals;

constexpr auto kShotInterval = 200ms;
constexpr auto kWaiting = 3s;
// The title bar libdecor's cairo plugin draws around a window without the keyboard (headless
// weston has no keyboard) and around the one with it, and the width of each of its buttons, the
// close button last at its right end.
constexpr Pixel kLibdecorTitleBar = 0x303030;
constexpr Pixel kLibdecorActiveTitleBar = 0x080706;
constexpr int kLibdecorButtonWidth = 32;

struct Setting {
    CompositorKind kind;
    const char* scale;
};

std::string kind_name(CompositorKind kind) {
    switch (kind) {
        case CompositorKind::Weston:
            return "weston";
        case CompositorKind::Sway:
            return "sway";
        case CompositorKind::KWin:
            return "kwin";
        case CompositorKind::WestonOnX:
            return "weston_on_x";
    }
    return "";
}

void PrintTo(const Setting& setting, std::ostream* out) {
    *out << kind_name(setting.kind) << " at " << setting.scale;
}

std::string name_of(const testing::TestParamInfo<Setting>& info) {
    std::string scale = info.param.scale;
    for (char& c : scale)
        if (c == '.') c = '_';
    return kind_name(info.param.kind) + "_at_" + scale;
}

class WaylandWindowTest : public testing::TestWithParam<Setting> {
  protected:
    void SetUp() override {
        if (const auto why = Compositor::missing(GetParam().kind)) GTEST_SKIP() << *why;
        std::filesystem::create_directory(game_dir());
        compositor_ = std::make_unique<Compositor>(GetParam().kind, GetParam().scale, temp_.path());
    }

    void TearDown() override {
        if (game_) {
            EXPECT_EQ(read_file(temp_.path() / "game.err"), "")
                << "the game wrote to its standard error";
            game_->kill();
        }
        compositor_.reset();
        if (HasFailure()) {
            temp_.keep();
            std::cout << "screenshots, saves and logs of this test are kept in " << temp_.path()
                      << "\n";
        }
    }

    std::filesystem::path game_dir() const { return temp_.path() / "game"; }
    std::filesystem::path replay_dir() const { return temp_.path() / "replay"; }

    void start_game(const std::vector<std::string>& args = {}) {
        std::vector<std::string> argv{RIDDLE_GAME_PATH};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<std::string> env = compositor_->client_env();
        env.push_back("XDG_CONFIG_HOME=" + (temp_.path() / "config").string());
        env.push_back("XDG_DATA_HOME=" + (temp_.path() / "data").string());
        env.push_back("LSAN_OPTIONS=suppressions=" RIDDLE_LSAN_SUPPRESSIONS);
        env.push_back("TSAN_OPTIONS=suppressions=" RIDDLE_TSAN_SUPPRESSIONS);
        game_ = std::make_unique<Child>(argv, game_dir(), environment_with(env),
                                        temp_.path() / "game.out", temp_.path() / "game.err");
    }

    // The part of the screenshot the window covers, or a fault. weston offers no server-side
    // decorations: libdecor's title bar sits over the content, which keeps the size the window
    // opens at, the largest whole multiple of the picture that fits in 80 % of the output:
    // 1280x960 on 1920x1080. KWin puts it at the output's corner, at the size the window asks
    // for at the output's scale. sway tiles it over the whole output.
    std::optional<Image> window_of(const Image& shot, std::string& fault) const {
        if (GetParam().kind == CompositorKind::Sway) return shot;
        if (GetParam().kind == CompositorKind::Weston ||
            GetParam().kind == CompositorKind::WestonOnX)
            return below_title_bar(shot, title_bar_colour(), 2 * kScreenWidth, 2 * kScreenHeight,
                                   fault);
        const riddle::Size device = kwin_window({shot.width, shot.height});
        if (device.width > shot.width || device.height > shot.height) return std::nullopt;
        return crop(shot, 0, 0, device.width, device.height);
    }

    Pixel title_bar_colour() const {
        return GetParam().kind == CompositorKind::WestonOnX ? kLibdecorActiveTitleBar
                                                            : kLibdecorTitleBar;
    }

    // The device size of the window KWin shows on an output of `mode` device pixels.
    riddle::Size kwin_window(riddle::Size mode) const {
        const int scale120 = static_cast<int>(std::stod(GetParam().scale) * kWholeScale + 0.5);
        return device_size(opening_size(mode, scale120), scale120);
    }

    // Takes screenshots until the window's picture is exact and one `shown` accepts; the
    // failure names what was wrong with the last picture that was not.
    testing::AssertionResult wait_for(const std::function<bool(const Image&)>& shown,
                                      const std::string& what) {
        const auto deadline = std::chrono::steady_clock::now() + kScreenTimeout;
        Image shot;
        std::string fault = "no window showed";
        for (;;) {
            if (auto taken = compositor_->screenshot()) shot = std::move(*taken);
            output_ = {shot.width, shot.height};
            if (const std::optional<Image> window = window_of(shot, fault)) {
                const DevicePicture seen = read_device_picture(*window);
                if (seen.frame && shown(*seen.frame)) return testing::AssertionSuccess();
                if (seen.frame)
                    fault = "the picture was exact but another";
                else
                    fault = "the picture was not exact: " + seen.fault + "; " +
                            std::to_string(seen.blended) + " blended pixels";
            }
            if (!game_->running())
                return testing::AssertionFailure() << "the game ended waiting for " << what;
            if (std::chrono::steady_clock::now() >= deadline) break;
            std::this_thread::sleep_for(kShotInterval);
        }
        write_png(temp_.path() / "last-screenshot.png", shot);
        return testing::AssertionFailure() << what << " did not show: " << fault
                                           << " (the last screenshot is last-screenshot.png)";
    }

    testing::AssertionResult wait_for_image(const Image& expected, const std::string& what) {
        auto result = wait_for([&](const Image& frame) { return frame == expected; }, what);
        if (!result) write_png(temp_.path() / "expected.png", expected);
        return result;
    }

    // riddle-replay plays the scored game and leaves it with Esc; then the game, started here,
    // plays it up to the turned cube, each picture checked against the replay's.
    void play_scored_game() {
        const std::vector<Image> snaps =
            run_replay(replay_dir(), {scored_game_setup(), scored_game_turns(), {"Esc"}});
        ASSERT_NE(snaps[0], snaps[1]) << "the turns changed nothing";
        ASSERT_NO_FATAL_FAILURE(start_game());
        ASSERT_TRUE(wait_for([](const Image& frame) { return menu_shown(frame, 1); }, "the menu"));
        compositor_->press(scored_game_setup());
        ASSERT_TRUE(wait_for_image(snaps[0], "the scrambled cube"));
        compositor_->press(scored_game_turns());
        ASSERT_TRUE(wait_for_image(snaps[1], "the cube after the turns"));
    }

    TempDir temp_;
    riddle::Size output_;  // of the last screenshot
    std::unique_ptr<Compositor> compositor_;
    std::unique_ptr<Child> game_;
};

// Without keys, the title and, after its pause, the menu.
TEST_P(WaylandWindowTest, TheTitleAndTheMenuShowExactly) {
    const std::vector<Image> snaps = run_replay(replay_dir(), {{}});
    ASSERT_NO_FATAL_FAILURE(start_game());
    ASSERT_TRUE(wait_for(title_shown, "the title"));
    ASSERT_TRUE(wait_for_image(snaps[0], "the menu"));
}

INSTANTIATE_TEST_SUITE_P(
    Compositors, WaylandWindowTest,
    testing::Values(Setting{CompositorKind::Weston, "1"}, Setting{CompositorKind::Weston, "2"},
                    Setting{CompositorKind::Sway, "1"}, Setting{CompositorKind::Sway, "1.5"},
                    Setting{CompositorKind::Sway, "2"}, Setting{CompositorKind::KWin, "1"},
                    Setting{CompositorKind::KWin, "1.25"}, Setting{CompositorKind::KWin, "1.5"},
                    Setting{CompositorKind::KWin, "1.75"}, Setting{CompositorKind::KWin, "2"}),
    name_of);

// KWin's fake input types the keys of a scored game: its play screen exact at each scale.
using KWinWindowTest = WaylandWindowTest;

TEST_P(KWinWindowTest, KeysPlayTheScoredGameExactly) {
    ASSERT_NO_FATAL_FAILURE(play_scored_game());
}

// The mouse on the flat view at a fractional scale: a click, a drag and a wheel step show what
// riddle-replay shows after the keys they stand for.
TEST_P(KWinWindowTest, ClicksDragsAndWheelStepsPlayAsTheirKeys) {
    const Keys exercise_game = {"Enter", "Right", "Enter"};  // new game, n = 3, exercise
    const std::vector<Image> snaps = run_replay(
        replay_dir(),
        {exercise_game, {"Right", "Right", "Up", "Up"}, {"Left", "Left", "Down", "6"}, {"9"}});
    ASSERT_NO_FATAL_FAILURE(start_game());
    ASSERT_TRUE(wait_for([](const Image& frame) { return menu_shown(frame, 1); }, "the menu"));
    compositor_->press(exercise_game);
    ASSERT_TRUE(wait_for_image(snaps[0], "the solved n = 3 cube"));
    // The window lies at the output's corner: frame pixel (x, y) is at the centre of its square
    // of device pixels, in logical points. Each run of kwin-input brings a pointer of its own,
    // which enters the window only once moved there.
    const double scale = std::stod(GetParam().scale);
    const riddle::Size window = kwin_window(output_);
    const Placement p = place_picture(window.width, window.height);
    const auto at = [&](int x, int y) {
        return "move:" + std::to_string((p.left + x * p.scale + p.scale / 2.0) / scale) + "," +
               std::to_string((p.top + y * p.scale + p.scale / 2.0) / scale);
    };
    compositor_->point({at(370, 250), "down", "up"});
    ASSERT_TRUE(wait_for_image(snaps[1], "the star moved by a click"));
    compositor_->point({at(270, 290), "down", at(300, 291), at(330, 292), "up"});
    ASSERT_TRUE(wait_for_image(snaps[2], "the row turned by a drag"));
    compositor_->point({at(320, 300), "wheel:-1"});
    ASSERT_TRUE(wait_for_image(snaps[3], "the next face by a wheel step"));
}

INSTANTIATE_TEST_SUITE_P(Compositors, KWinWindowTest,
                         testing::Values(Setting{CompositorKind::KWin, "1.25"},
                                         Setting{CompositorKind::KWin, "1.5"},
                                         Setting{CompositorKind::KWin, "1.75"}),
                         name_of);

// weston draws no title bars: libdecor draws the window's, whose close button saves the game in
// play as the compositor's close does. weston on X takes the keys and the click through XTEST.
using LibdecorWindowTest = WaylandWindowTest;

TEST_P(LibdecorWindowTest, TheTitleBarsCloseButtonSavesTheGameInPlay) {
    const std::string first_day = today();
    ASSERT_NO_FATAL_FAILURE(play_scored_game());
    const std::optional<Image> shot = compositor_->screenshot();
    ASSERT_TRUE(shot) << "no screenshot";
    const std::optional<TitleBar> bar = find_title_bar(*shot, title_bar_colour());
    ASSERT_TRUE(bar) << "no title bar showed";
    compositor_->click(bar->left + bar->width - kLibdecorButtonWidth / 2,
                       bar->top + bar->height / 2);
    EXPECT_EQ(game_->wait(10s), 0) << "the game did not end at the close button";
    EXPECT_TRUE(same_saves(game_dir(), replay_dir(), first_day));
}

INSTANTIATE_TEST_SUITE_P(Compositors, LibdecorWindowTest,
                         testing::Values(Setting{CompositorKind::WestonOnX, "1"}), name_of);

// sway gives input: keys through a virtual keyboard, the close through its IPC.
using SwayWindowTest = WaylandWindowTest;

TEST_P(SwayWindowTest, KeysPlayTheScoredGameAndTheCloseSavesIt) {
    const std::string first_day = today();
    ASSERT_NO_FATAL_FAILURE(play_scored_game());
    // The title names the scored game's turns, as the X window's does.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!compositor_->query_tree_has(" turns\"") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(kShotInterval);
    EXPECT_TRUE(compositor_->query_tree_has(" turns\"")) << "the title shows no turns";
    compositor_->close_window();
    EXPECT_EQ(game_->wait(10s), 0);
    EXPECT_TRUE(same_saves(game_dir(), replay_dir(), first_day));
}

// Alt+Enter makes the window full screen, where the picture stays exact; it reaches the game
// as no key. Waiting on the menu wakes none of the program's threads.
TEST_P(SwayWindowTest, FullScreenStaysExactAndWaitingCostsNothing) {
    const std::vector<Image> snaps = run_replay(replay_dir(), {{}});
    ASSERT_NO_FATAL_FAILURE(start_game());
    ASSERT_TRUE(wait_for_image(snaps[0], "the menu"));
    compositor_->press({"alt+Enter"});
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!compositor_->query_tree_has("\"fullscreen_mode\": 1") &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(kShotInterval);
    ASSERT_TRUE(compositor_->query_tree_has("\"fullscreen_mode\": 1"))
        << "the window did not go full screen";
    ASSERT_TRUE(wait_for_image(snaps[0], "the menu in full screen"));

    const pid_t left_out = kSanitizerThread ? game_->started_thread(1) : 0;
    const auto before = game_->voluntary_switches(left_out);
    std::this_thread::sleep_for(kWaiting);
    const long long wake_ups = game_->voluntary_switches(left_out) - before;
    std::cout << "waiting on the menu: " << wake_ups << " wake-ups in " << kWaiting.count()
              << " s\n";
    RecordProperty("idle_wake_ups", std::to_string(wake_ups));
    EXPECT_EQ(wake_ups, 0);
}

// With title_pause = key a key typed on the title ends its pause and is read by nothing (the
// menu, not the new game's settings, shows); F3 then tells in the title, for a few seconds, that
// the sound is off, as in the X window.
TEST_P(SwayWindowTest, AKeyEndsTheTitlesPauseAndF3IsToldInTheTitle) {
    const std::filesystem::path file = temp_.path() / "config" / "twisting-riddle" / "settings";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "title_pause = key\n";
    ASSERT_NO_FATAL_FAILURE(start_game());
    ASSERT_TRUE(wait_for(title_shown, "the title"));
    compositor_->press({"Enter"});
    ASSERT_TRUE(wait_for([](const Image& frame) { return menu_shown(frame, 1); }, "the menu"));
    compositor_->press({"F3"});
    const auto title_has = [&](const std::string& text) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!compositor_->query_tree_has(text) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(kShotInterval);
        return compositor_->query_tree_has(text);
    };
    EXPECT_TRUE(title_has("F1 help \u2014 sound off\"")) << "the title tells nothing of F3";
    EXPECT_TRUE(title_has("F1 help\"")) << "the notice stayed in the title";
    EXPECT_EQ(read_file(file), "title_pause = key\nmute = on\n");
}

// The output's scale changes under the window (the window moved to another screen does the
// same): the picture follows, exact at the new scale.
TEST_P(SwayWindowTest, TheWindowFollowsTheOutputsScale) {
    const std::vector<Image> snaps = run_replay(replay_dir(), {{}});
    ASSERT_NO_FATAL_FAILURE(start_game());
    ASSERT_TRUE(wait_for_image(snaps[0], "the menu"));
    const std::string other = std::string(GetParam().scale) == "1.5" ? "2" : "1.5";
    ASSERT_TRUE(compositor_->command("output HEADLESS-1 scale " + other));
    ASSERT_TRUE(wait_for_image(snaps[0], "the menu at scale " + other));
}

// With `scaling = fill` the window tiled over the output fills its device pixels at every scale:
// 1440x1080 of 1920x1080, the picture enlarged three times and reduced smoothly.
TEST_P(SwayWindowTest, FillScalingFillsTheDevicePixels) {
    const std::vector<Image> snaps = run_replay(replay_dir(), {{}});
    const std::filesystem::path file = temp_.path() / "config" / "twisting-riddle" / "settings";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "scaling = fill\n";
    ASSERT_NO_FATAL_FAILURE(start_game());
    const auto deadline = std::chrono::steady_clock::now() + kScreenTimeout;
    Image shot;
    for (;;) {
        if (auto taken = compositor_->screenshot()) shot = std::move(*taken);
        const Size output{shot.width, shot.height};
        if (shot.width > 0 && shot == filled(snaps[0], output, output)) break;
        ASSERT_TRUE(game_->running()) << "the game ended waiting for the menu";
        if (std::chrono::steady_clock::now() >= deadline) {
            write_png(temp_.path() / "last-screenshot.png", shot);
            write_png(temp_.path() / "expected.png", filled(snaps[0], output, output));
            FAIL() << "the filled menu did not show (last-screenshot.png, expected.png): "
                   << describe_difference(shot, filled(snaps[0], output, output));
        }
        std::this_thread::sleep_for(kShotInterval);
    }
}

INSTANTIATE_TEST_SUITE_P(Compositors, SwayWindowTest,
                         testing::Values(Setting{CompositorKind::Sway, "1"},
                                         Setting{CompositorKind::Sway, "1.5"},
                                         Setting{CompositorKind::Sway, "2"}),
                         name_of);

}  // namespace
}  // namespace riddle::e2e
