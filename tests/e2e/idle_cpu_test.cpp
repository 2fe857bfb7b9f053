// Waiting for a key costs next to nothing: the program sleeps instead of polling. The test
// asserts counts (wake-ups of the program's threads); the processor share is a figure only.
#include <iostream>
#include <thread>

#include "game_test.h"

namespace riddle::e2e {
namespace {

using namespace std::chrono_literals;

constexpr auto kWaiting = 3s;

class IdleTest : public GameTest {
  protected:
    // Wake-ups of all the game's threads over kWaiting of waiting for a key; the wake-ups and
    // the processor share are reported in the test output.
    long long idle_wake_ups(const std::string& where) {
        const auto cpu_before = game_->cpu_time();
        const auto switches_before = game_->voluntary_switches();
        std::this_thread::sleep_for(kWaiting);
        const long long wake_ups = game_->voluntary_switches() - switches_before;
        const double share = (game_->cpu_time() - cpu_before) / kWaiting;
        std::cout << "waiting " << where << ": " << wake_ups << " wake-ups in " << kWaiting.count()
                  << " s, " << share * 100 << " % of one core\n";
        RecordProperty("idle_wake_ups_" + where, std::to_string(wake_ups));
        RecordProperty("idle_cpu_percent_" + where, std::to_string(share * 100));
        return wake_ups;
    }
};

// The window polls at 60 Hz and the input wait wakes every 50 ms: at most 100 wake-ups a second.
constexpr long long kMaxWakeUps = 100 * kWaiting.count();

TEST_F(IdleTest, WaitingOnTheMenuAndInThePlayLoopWakesTheProgramRarely) {
    const Keys exercise_game = {"Enter", "Right", "Enter"};
    const auto snaps = replay({exercise_game});
    ASSERT_NO_FATAL_FAILURE(start_game());
    ASSERT_TRUE(wait_for_menu(1));
    EXPECT_LE(idle_wake_ups("menu"), kMaxWakeUps);
    press(exercise_game);
    ASSERT_TRUE(wait_for_image(snaps[0], "the play screen"));
    EXPECT_LE(idle_wake_ups("play"), kMaxWakeUps);
}

}  // namespace
}  // namespace riddle::e2e
