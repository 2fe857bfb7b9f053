// SPDX-License-Identifier: GPL-2.0-or-later
// F2 and F3 in the window tell what they did: for a few seconds the window's title ends with the
// choice as it now is, then reads as before. The picture shows no notice, and while the notice
// stands the program wakes only to take it away.
#include <chrono>
#include <iostream>
#include <thread>

#include "game_fixture.h"
#include "thread_sanitizer.h"

namespace riddle::e2e {
namespace {

using namespace std::chrono_literals;

constexpr char kMenuTitle[] = "3 Geometric Twisting Riddle \u2014 F1 help";

// The wake-ups of the program from the notice shown until it has gone: the title shown again
// at the timer's end. Under Wine that one timer alone wakes its threads about a dozen times; a
// timer each second would wake them three dozen times in the notice's 3 s.
#ifdef RIDDLE_WINE_PREFIX
constexpr long long kNoticeWakeUps = 20;
#else
constexpr long long kNoticeWakeUps = 4;
#endif

class TitleNoticeTest : public GameTest {
  protected:
    // The wake-ups of the program's threads so far, but for the sanitizer's own.
    long long wake_ups() const {
        return game_->voluntary_switches(kSanitizerThread ? game_->started_thread(1) : 0);
    }

    // Waits until the window's title reads `title`; how long it took, or nothing after 10 s.
    std::optional<std::chrono::milliseconds> wait_for_title(const std::string& title) {
        const auto start = std::chrono::steady_clock::now();
        while (x_->utf8_title(window_) != title) {
            if (std::chrono::steady_clock::now() - start > 10s) return std::nullopt;
            std::this_thread::sleep_for(20ms);
        }
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
    }
};

TEST_F(TitleNoticeTest, F2AndF3ShowTheirChoiceInTheTitleForAFewSeconds) {
    const auto plain = replay({{}});
    const auto aid = replay({{}}, {"--colour-aid"});
    const std::filesystem::path file = written_settings("");
    ASSERT_NO_FATAL_FAILURE(start_game());
    ASSERT_TRUE(wait_for_image(plain[0], "the main menu"));
    ASSERT_TRUE(wait_for_title(kMenuTitle));

    press({"F3"});
    ASSERT_TRUE(wait_for_title(std::string(kMenuTitle) + " \u2014 sound off"));
    EXPECT_TRUE(wait_for_image(plain[0], "the menu unchanged by the notice"));
    const auto before = wake_ups();
    const auto shown_for = wait_for_title(kMenuTitle);
    ASSERT_TRUE(shown_for) << "the notice stayed in the title";
    // Settled: the window has shown the title again and sleeps.
    std::this_thread::sleep_for(500ms);
    const long long woken = wake_ups() - before;
    std::cout << "the notice went after " << shown_for->count() << " ms; " << woken
              << " wake-ups of the program meanwhile\n";
    RecordProperty("notice_wake_ups", std::to_string(woken));
    EXPECT_LE(woken, kNoticeWakeUps);
    // Nothing runs on once it has gone.
    const auto settled = wake_ups();
    std::this_thread::sleep_for(3s);
    const long long after = wake_ups() - settled;
    std::cout << after << " wake-ups in the 3 s after\n";
    EXPECT_LE(after, 3);

    press({"F2"});
    ASSERT_TRUE(wait_for_title(std::string(kMenuTitle) + " \u2014 colour-vision aid on"));
    ASSERT_TRUE(wait_for_image(aid[0], "the menu in the aid's colours"));
    // F3 again during the notice: the newer notice takes its place.
    press({"F3"});
    ASSERT_TRUE(wait_for_title(std::string(kMenuTitle) + " \u2014 sound on"));
    ASSERT_TRUE(wait_for_title(kMenuTitle));
    EXPECT_TRUE(close_ends_game());
    EXPECT_EQ(read_file(file), "mute = off\ncolour_aid = on\n");
}

}  // namespace
}  // namespace riddle::e2e
