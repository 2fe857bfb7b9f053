// SPDX-License-Identifier: GPL-2.0-or-later
#include "saves/solve_playback.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "saves/records_fixture.h"
#include "saves/saves_fixture.h"

namespace riddle {
namespace {

class PlaybackTest : public SavesTest {
  protected:
    // The program's start: the board's geometry, the face and the cursor.
    void SetUp() override {
        SavesTest::SetUp();
        start_up();
    }

    // Plays `log` back at `speed`, typing `keys` at its pauses and Esc at the end; the
    // milliseconds it took by the fake clock and the number of pauses.
    std::pair<std::int64_t, int> timed(const SolveLog& log, int speed,
                                       std::vector<std::string> keys = {}) {
        int pauses = 0;
        backend.set_wait_hook([&](WaitKind kind) {
            if (kind == WaitKind::Pause) {
                const auto at = static_cast<std::size_t>(pauses++);
                if (at < keys.size() && !keys[at].empty()) press(keys[at]);
            }
            if (kind == WaitKind::Input) press("Esc");
        });
        const std::int64_t start = backend.monotonic_ms();
        play_back(log, speed);
        backend.set_wait_hook(nullptr);
        return {backend.monotonic_ms() - start, pauses};
    }
};

// Each step comes at its own time, or at a quarter of it four times as fast; one pause a step
// hands its picture over.
TEST_F(PlaybackTest, EachStepComesAtItsTimeOrFourTimesAsFast) {
    SolveLog log = record_of(3, 1, 10, 2).log;
    log.events = {{SolveEventKind::Turn, 1000, {'4', 1, 1, 1}},
                  {SolveEventKind::Turn, 2000, {'8', 2, 3, 1}},
                  {SolveEventKind::Undo, 8000, {}}};
    const auto [own, own_pauses] = timed(log, 1);
    EXPECT_GE(own, 8000);
    EXPECT_LT(own, 8100);
    EXPECT_EQ(own_pauses, 3);
    const auto [fast, fast_pauses] = timed(log, 4);
    EXPECT_GE(fast, 2000);
    EXPECT_LT(fast, 2100);
    EXPECT_EQ(fast_pauses, 3);
    // Other keys are taken and change nothing.
    const auto [with_keys, key_pauses] = timed(log, 4, {"x", "Up"});
    EXPECT_EQ(key_pauses, 5);
    EXPECT_GE(with_keys, 2000);
    EXPECT_LT(with_keys, 2100);
}

// Esc ends it at once, and the game beneath is back: its cube, face and cursor.
TEST_F(PlaybackTest, EscEndsItAndPutsTheGameBack) {
    CAT = 4;
    set_up_solved_cube(A, C, CAT);
    K = 5;
    CSX = 4;
    CSY = 2;
    const CubeStore cube = A;
    const FaceTable faces = C;
    SolveLog log = record_of(3, 1, 10, 2).log;
    log.events = {{SolveEventKind::Turn, 1000, {'4', 1, 1, 1}},
                  {SolveEventKind::Turn, 60000, {'8', 2, 3, 1}}};
    const auto [took, pauses] = timed(log, 1, {"", "Esc"});
    EXPECT_LT(took, 2000);
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(A.cells(), cube.cells());
    EXPECT_EQ(C.cells(), faces.cells());
    EXPECT_EQ(CAT, 4);
    EXPECT_EQ(K, 5);
    EXPECT_EQ(CSX, 4);
    EXPECT_EQ(CSY, 2);
}

TEST(Playback, NotOfferedWhileAScoredGameIsInPlay) {
    EXPECT_TRUE(playback_offered());
    {
        const PlaybackBarred barred;
        EXPECT_FALSE(playback_offered());
    }
    EXPECT_TRUE(playback_offered());
}

}  // namespace
}  // namespace riddle
