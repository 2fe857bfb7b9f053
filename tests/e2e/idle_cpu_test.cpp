// SPDX-License-Identifier: GPL-2.0-or-later
// Waiting for a key costs nothing: while the game waits, the window shows no new picture and
// the program's threads sleep. The test counts both, the window's pictures (X DAMAGE
// notifications) and the wake-ups of all the program's threads (voluntary context switches);
// the processor share is a figure only.
#include <iostream>
#include <regex>
#include <thread>

// gtest before the X headers, whose macros clash with it.
#include "game_fixture.h"

#include "damage_watch.h"
#include "thread_sanitizer.h"

namespace riddle::e2e {
namespace {

using namespace std::chrono_literals;

constexpr auto kWaiting = 3s;

// The Windows program's title shows the clock of the last move (a timer each second costs a dozen
// wake-ups under Wine); the window's clock runs on by itself.
#ifdef RIDDLE_WINE_PREFIX
constexpr bool kTitleClockRuns = false;
#else
constexpr bool kTitleClockRuns = true;
#endif

// Next to none: at most one wake-up a second of waiting.
constexpr long long kMaxWakeUps = kWaiting.count();

// The title's 8 s pause sleeps until its end in one wait, where steps of 10 ms would wake the
// game some 800 times: at most this many wake-ups of the game thread from its start until it
// waits on the menu.
// Under ThreadSanitizer the game thread's start-up wakes it 3 to 14 times (its runtime's own
// locks), still far from the 800 of a stepped wait.
constexpr long long kMaxTitleWakeUps = kSanitizerThread ? 30 : 10;

class IdleTest : public GameTest {
  protected:
    struct Idle {
        long long pictures = 0;
        long long wake_ups = 0;
    };

    // The pictures shown and the wake-ups of all the game's threads over kWaiting of waiting
    // for a key, reported in the test output with the processor share.
    Idle idle(const std::string& where) {
        DamageWatch pictures;
        pictures.watch(window_);
        const pid_t left_out = kSanitizerThread ? game_->started_thread(1) : 0;
        const auto cpu_before = game_->cpu_time();
        const auto switches_before = game_->voluntary_switches(left_out);
        std::this_thread::sleep_for(kWaiting);
        Idle seen;
        seen.wake_ups = game_->voluntary_switches(left_out) - switches_before;
        const double share = (game_->cpu_time() - cpu_before) / kWaiting;
        seen.pictures = pictures.settle(0ms);
        std::cout << "waiting " << where << ": " << seen.pictures << " pictures, " << seen.wake_ups
                  << " wake-ups in " << kWaiting.count() << " s, " << share * 100
                  << " % of one core\n";
        RecordProperty("idle_pictures_" + where, std::to_string(seen.pictures));
        RecordProperty("idle_wake_ups_" + where, std::to_string(seen.wake_ups));
        RecordProperty("idle_cpu_percent_" + where, std::to_string(share * 100));
        return seen;
    }
};

// The same with the pause that a key ends (title_pause = key), left to run its 8 s.
TEST_F(IdleTest, TheTitlesPauseWakesTheGameThreadAFewTimes) {
    for (const std::string way : {"8s", "key"}) {
        written_settings("title_pause = " + way + "\n");
        ASSERT_NO_FATAL_FAILURE(start_game());
        // The game thread is the first the program starts (after the sanitizer's own, if any).
        const pid_t game_thread = game_->started_thread(kSanitizerThread ? 2 : 1);
        ASSERT_NE(game_thread, 0);
        ASSERT_TRUE(wait_for_menu(1));
        const long long wake_ups = game_->voluntary_switches_of(game_thread);
        std::cout << "title to menu (" << way << "): " << wake_ups
                  << " wake-ups of the game thread\n";
        RecordProperty("title_wake_ups_" + way, std::to_string(wake_ups));
        EXPECT_LE(wake_ups, kMaxTitleWakeUps) << way;
        ASSERT_TRUE(close_ends_game());
    }
}

TEST_F(IdleTest, WaitingOnTheMenuAndInThePlayLoopWakesTheProgramRarely) {
    const Keys exercise_game = {"Enter", "Right", "Enter"};
    const auto snaps = replay({exercise_game});
    ASSERT_NO_FATAL_FAILURE(start_game());
    ASSERT_TRUE(wait_for_menu(1));
    EXPECT_EQ(x_->utf8_title(window_), "3 Geometric Twisting Riddle \u2014 F1 help");
    const Idle menu = idle("menu");
    EXPECT_EQ(menu.pictures, 0);
    EXPECT_LE(menu.wake_ups, kMaxWakeUps);
    press(exercise_game);
    ASSERT_TRUE(wait_for_image(snaps[0], "the play screen"));
    const Idle play = idle("play");
    EXPECT_EQ(play.pictures, 0);
    EXPECT_LE(play.wake_ups, kMaxWakeUps);
}

// The seconds of the playing clock in a scored game's title, checked against the whole title.
int title_seconds(const std::string& title, const std::string& turns) {
    std::smatch clock;
    const std::regex pattern(
        "3 Geometric Twisting Riddle \u2014 e2e \u2014 00:00:([0-9]{2}) \u2014 " + turns);
    if (!std::regex_match(title, clock, pattern)) {
        ADD_FAILURE() << "the title is \"" << title << "\"";
        return -1;
    }
    return std::stoi(clock[1]);
}

// A scored game is recorded as it goes; once the record of the last turn is written (within a
// second), the program waits as in an exercise game but for the title's clock, which wakes the
// window once a second: the title shows the player, the clock running on and the turns.
TEST_F(IdleTest, AScoredGameWaitsWithoutWakingOnceItsRecordIsWritten) {
    ASSERT_NO_FATAL_FAILURE(play_scored_game(replay({scored_game_setup(), scored_game_turns()})));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ASSERT_TRUE(std::filesystem::exists(game_dir() / "TAVIQ.REC"));
    const int before = title_seconds(x_->utf8_title(window_), "4 turns");
    const Idle play = idle("scored play");
    EXPECT_EQ(play.pictures, 0);
    // The title's clock ticks once a second: a window a little longer than kWaiting may hold
    // one tick more.
    EXPECT_LE(play.wake_ups, kMaxWakeUps + (kTitleClockRuns ? 1 : 0));
    const int after = title_seconds(x_->utf8_title(window_), "4 turns");
    if (kTitleClockRuns) {
        EXPECT_GE(after - before, 2) << "the clock in the title stood still";
        EXPECT_LE(after - before, 4);
    } else {
        EXPECT_EQ(after, before);
    }
    // The undo keys of the keyboard take one turn away, the redo gives it back.
    for (const auto& [key, turns] :
         {std::pair{"BackSpace", "3 turns"}, std::pair{"ctrl+z", "2 turns"},
          std::pair{"ctrl+y", "3 turns"}}) {
        x_->press(key);
        for (int i = 0; i < 40 && x_->utf8_title(window_).find(turns) == std::string::npos; ++i)
            std::this_thread::sleep_for(50ms);
        EXPECT_GE(title_seconds(x_->utf8_title(window_), turns), 0) << key;
    }
}

}  // namespace
}  // namespace riddle::e2e
