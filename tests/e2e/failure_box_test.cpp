// SPDX-License-Identifier: GPL-2.0-or-later
// A save that cannot be written is reported by the native yes/no box: the program starts the
// first of zenity, kdialog and xmessage on PATH with an argument vector, and No ends it.
#include <fstream>
#include <regex>

#include "game_fixture.h"

namespace riddle::e2e {
namespace {

using namespace std::chrono_literals;

// A zenity that records its arguments (NUL-separated) and answers No.
constexpr char kFakeZenity[] = R"(#!/bin/sh
printf '%s\0' "$@" > "$(dirname "$0")/zenity.args"
exit 1
)";

std::vector<std::string> split_at_nul(const std::string& text) {
    std::vector<std::string> parts;
    for (std::size_t start = 0, end; (end = text.find('\0', start)) != std::string::npos;
         start = end + 1)
        parts.push_back(text.substr(start, end - start));
    return parts;
}

// What the box says about the failed save: its title, and a text naming the cube file.
const std::string kTitle = "Unhandled Error #\\d+ - twisting-riddle";
const std::string kText = "Error in [\\s\\S]*TAVIQ2\\.DAT[\\s\\S]*Continue\\?";

class FailureBoxTest : public GameTest {
  protected:
    // Plays a scored game whose save on Esc fails, with PATH holding only `bin` (and the
    // rest of PATH after it when `keep_path`): No in the box ends the program with status 1.
    void fail_a_save(bool keep_path) {
        // The tests run as root, which writes whatever the permission bits say: a directory in
        // the cube file's place is what makes the save fail.
        std::filesystem::create_directory(game_dir() / "TAVIQ2.DAT");
        const auto snaps = replay({scored_game_setup()});
        const char* path = std::getenv("PATH");
        std::string search = bin_.string();
        if (keep_path && path) search += std::string(":") + path;
        ASSERT_NO_FATAL_FAILURE(start_game({"PATH=" + search}));
        ASSERT_TRUE(wait_for_menu(1));
        press(scored_game_setup());
        ASSERT_TRUE(wait_for_image(snaps[0], "the scrambled cube"));
        press({"Esc"});
        EXPECT_EQ(wait_for_exit(30s), 1) << "No in the failure box ends the program with status 1";
        // The failed save committed nothing: the summary file names no game.
        EXPECT_EQ(read_file(game_dir() / "TAVIQ1.DAT").size(), 0u);
    }

    void SetUp() override {
        GameTest::SetUp();
        std::filesystem::create_directory(bin_);
    }

    const std::filesystem::path bin_ = temp_.path() / "bin";
};

TEST_F(FailureBoxTest, ZenityAsksWithTheTitleAndTheTextAndNoEndsTheProgram) {
    std::ofstream(bin_ / "zenity") << kFakeZenity;
    std::filesystem::permissions(bin_ / "zenity", std::filesystem::perms::owner_all);
    ASSERT_NO_FATAL_FAILURE(fail_a_save(true));

    const auto args = split_at_nul(read_file(bin_ / "zenity.args"));
    ASSERT_FALSE(args.empty()) << "zenity was not started";
    const auto has = [&args](const std::string& pattern) {
        const std::regex wanted(pattern);
        return std::any_of(args.begin(), args.end(),
                           [&](const std::string& arg) { return std::regex_match(arg, wanted); });
    };
    EXPECT_TRUE(has("--question"));
    EXPECT_TRUE(has("--title=" + kTitle)) << "no argument holds the title";
    EXPECT_TRUE(has("--text=" + kText)) << "no argument holds the text";
}

TEST_F(FailureBoxTest, WithoutADialogProgramTheTextGoesToStandardErrorAndTheAnswerIsNo) {
    ASSERT_NO_FATAL_FAILURE(fail_a_save(false));
    EXPECT_TRUE(std::regex_search(read_file(game_stderr()), std::regex(kTitle + "\n" + kText)))
        << read_file(game_stderr());
    stderr_expected_ = true;
}

}  // namespace
}  // namespace riddle::e2e
