// Waiting for a key costs next to no processor time: the program sleeps instead of polling.
#include <iostream>
#include <thread>

#include "game_test.h"

namespace riddle::e2e {
namespace {

using namespace std::chrono_literals;

class IdleCpuTest : public GameTest {
  protected:
    // Processor time the game uses over 5 s of waiting, as a share of one core; reported in
    // the test output.
    double idle_share(const std::string& where) {
        const auto before = game_->cpu_time();
        std::this_thread::sleep_for(5s);
        const double share = (game_->cpu_time() - before) / 5s;
        std::cout << "idle CPU " << where << ": " << share * 100 << " % of one core over 5 s\n";
        RecordProperty("idle_cpu_percent_" + where, std::to_string(share * 100));
        return share;
    }
};

TEST_F(IdleCpuTest, WaitingOnTheMenuAndInThePlayLoopCostsAtMostOnePercent) {
    const Keys exercise_game = {"Enter", "Right", "Enter"};
    const auto snaps = replay({exercise_game});
    ASSERT_NO_FATAL_FAILURE(start_game());
    ASSERT_TRUE(wait_for_menu(1));
    EXPECT_LE(idle_share("menu"), 0.01);
    press(exercise_game);
    ASSERT_TRUE(wait_for_image(snaps[0], "the play screen"));
    EXPECT_LE(idle_share("play"), 0.01);
}

}  // namespace
}  // namespace riddle::e2e
