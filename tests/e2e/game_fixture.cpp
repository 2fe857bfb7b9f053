// SPDX-License-Identifier: GPL-2.0-or-later
#include "game_fixture.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <thread>

#ifdef RIDDLE_WINE_PREFIX
#include "wine_places.h"
#endif

namespace riddle::e2e {

namespace {

using namespace std::chrono_literals;

constexpr auto kPollInterval = 50ms;

}  // namespace

void GameTest::SetUp() {
#ifdef RIDDLE_CROSS_PROGRAM
    // A cross-built program is looked for now, not when the tests were configured.
    if (!std::filesystem::exists(RIDDLE_CROSS_PROGRAM))
        GTEST_SKIP() << RIDDLE_CROSS_PROGRAM
                     << " is not built: scripts/test " RIDDLE_CROSS_STAGE " builds it";
#endif
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        GTEST_SKIP() << "DISPLAY is not set: the end-to-end tests need an X server "
                        "(scripts/test starts its own Xvfb)";
    std::filesystem::create_directory(game_dir());
    // Never the player's own settings or records, and the X window even on a Wayland session.
    setenv("XDG_CONFIG_HOME", config_dir().c_str(), 1);
    setenv("XDG_DATA_HOME", (temp_.path() / "data").c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    x_ = std::make_unique<XClient>();
    const Size screen = x_->screen_size();
    if (screen != Size{1024, 768})
        GTEST_SKIP() << "the end-to-end tests expect a 1024x768 screen, such as scripts/test's "
                        "Xvfb; this one is "
                     << screen.width << "x" << screen.height;
}

void GameTest::TearDown() {
#ifdef RIDDLE_WINE_PREFIX
    if (written_settings_) std::filesystem::remove(*written_settings_);
#endif
    if (game_) {
        if (!stderr_expected_) {
            EXPECT_EQ(read_file(game_stderr()), "") << "the game wrote to its standard error";
        }
        game_->kill();
        game_.reset();
    }
    // The next test must not take this program's window for its own.
    if (x_) {
        EXPECT_TRUE(no_game_window()) << "the game's window outlived the game";
    }
    if (HasFailure()) {
        temp_.keep();
        std::cout << "captures, saves and logs of this test are kept in " << temp_.path() << "\n";
    }
}

bool GameTest::no_game_window() {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (x_->has_window(kWindowTitle)) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

void GameTest::start_game(const std::vector<std::string>& env,
                          const std::vector<std::string>& args) {
    ASSERT_TRUE(no_game_window()) << "another program shows the game's window";
    std::vector<std::string> argv{RIDDLE_GAME_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    game_ = std::make_unique<Child>(argv, game_dir(), environment_with(env),
                                    temp_.path() / "game.out", game_stderr());
    const auto window = x_->find_window(kWindowTitle, kScreenTimeout);
    ASSERT_TRUE(window.has_value()) << "no window titled \"" << kWindowTitle << "\" appeared";
    window_ = *window;
    ASSERT_EQ(x_->size(window_), (Size{640, 480}))
        << "the game opens at 1x on a 1024x768 screen such as scripts/test's Xvfb";
    ASSERT_TRUE(wait_for(title_shown, "the title screen"));
    x_->focus(window_);
}

std::filesystem::path GameTest::settings_file() {
#ifdef RIDDLE_WINE_PREFIX
    if (!app_data()) {
        // The first start under Wine makes the prefix and its user's folders.
        start_game();
        EXPECT_TRUE(close_ends_game());
    }
    return app_data().value_or(game_dir()) / "twisting-riddle" / "settings";
#else
    return config_dir() / "twisting-riddle" / "settings";
#endif
}

std::filesystem::path GameTest::written_settings(const std::string& text) {
    const std::filesystem::path file = settings_file();
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
    written_settings_ = file;
    return file;
}

void GameTest::press(const Keys& keys) {
    for (const auto& key : keys) {
        if (key.size() == 1)
            x_->type(key);
        else
            x_->press(x_key_name(key));
        // Like a fast typist: no two key events share a server timestamp.
        std::this_thread::sleep_for(5ms);
    }
}

testing::AssertionResult GameTest::wait_for(const std::function<bool(const Image&)>& shown,
                                            const std::string& what) {
    const auto deadline = std::chrono::steady_clock::now() + kScreenTimeout;
    for (;;) {
        auto capture = x_->capture(window_);
        if (!capture) {
            const auto status = game_ ? game_->wait(1s) : std::nullopt;
            return testing::AssertionFailure()
                   << "the window closed while waiting for " << what << " (game exit status "
                   << (status ? std::to_string(*status) : "unknown") << ")";
        }
        screen_ = std::move(*capture);
        if (shown(screen_)) return testing::AssertionSuccess();
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(kPollInterval);
    }
    write_png(temp_.path() / "last-capture.png", screen_);
    return testing::AssertionFailure() << what << " did not show within " << kScreenTimeout.count()
                                       << " s; the last capture is last-capture.png";
}

testing::AssertionResult GameTest::wait_for_image(const Image& expected, const std::string& what) {
    auto result = wait_for([&](const Image& screen) { return screen == expected; }, what);
    if (!result) {
        write_png(temp_.path() / "expected.png", expected);
        result << " (" << describe_difference(screen_, expected) << "; expected.png)";
    }
    return result;
}

testing::AssertionResult GameTest::wait_for_menu(int entry) {
    return wait_for([entry](const Image& screen) { return menu_shown(screen, entry); },
                    "the main menu with entry " + std::to_string(entry) + " chosen");
}

testing::AssertionResult GameTest::wait_for_farewell() {
    return wait_for(farewell_shown, "the farewell screen");
}

std::optional<int> GameTest::wait_for_exit(std::chrono::milliseconds timeout) {
    return game_->wait(timeout);
}

testing::AssertionResult GameTest::close_ends_game() {
    const auto asked = std::chrono::steady_clock::now();
    x_->request_close(window_);
    const auto status = game_->wait(10s);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - asked;
    if (!status) return testing::AssertionFailure() << "the game still runs 10 s after the close";
    std::cout << "close -> process ended: " << took.count() * 1000 << " ms\n";
    RecordProperty("close_ms", std::to_string(took.count() * 1000));
    if (*status != 0)
        return testing::AssertionFailure() << "the game ended with status " << *status;
    if (x_->has_window(kWindowTitle))
        return testing::AssertionFailure() << "the window outlived the ended game";
    return testing::AssertionSuccess();
}

void GameTest::play_scored_game(const std::vector<Image>& snaps,
                                const std::vector<std::string>& env,
                                const std::vector<std::string>& args) {
    ASSERT_NO_FATAL_FAILURE(start_game(env, args));
    ASSERT_TRUE(wait_for_menu(1));
    press(scored_game_setup());
    ASSERT_TRUE(wait_for_image(snaps[0], "the scrambled cube"));
    press(scored_game_turns());
    ASSERT_TRUE(wait_for_image(snaps[1], "the cube after the turns"));
}

void GameTest::kill_and_start_again() {
    std::this_thread::sleep_for(1500ms);
    game_->kill();
    ASSERT_NO_FATAL_FAILURE(start_game());
    ASSERT_TRUE(wait_for_menu(1));
    EXPECT_TRUE(close_ends_game());
}

std::vector<Image> GameTest::replay(const std::vector<Keys>& groups,
                                    const std::vector<std::string>& options) {
    return run_replay(replay_dir(), groups, options);
}

}  // namespace riddle::e2e
