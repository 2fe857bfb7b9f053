// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/program_end.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/failure.h"

namespace riddle {
namespace {

// Every way the game can end gives one exit status; what the game does not handle gets one line
// on stderr and never ends the program without a word.
TEST(ProgramEnd, EveryEndGivesAnExitStatus) {
    const struct {
        const char* name;
        std::function<void()> game;
        int status;
        const char* message;
    } cases[] = {
        {"return", [] {}, 0, ""},
        {"ProgramExit", [] { throw ProgramExit{3}; }, 3, ""},
        {"QuitRequested", [] { throw QuitRequested{}; }, 0, ""},
        {"bad_alloc", [] { throw std::bad_alloc{}; }, 70,
         "twisting-riddle: out of memory: the game has ended\n"},
        {"runtime_error", [] { throw std::runtime_error("vector too long"); }, 70,
         "twisting-riddle: vector too long: the game has ended\n"},
        {"int", [] { throw 42; }, 70, "twisting-riddle: unexpected failure: the game has ended\n"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(run_to_exit_status(c.game), c.status) << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message) << c.name;
    }
}

}  // namespace
}  // namespace riddle
