// A save that cannot be written is reported by the native yes/no box: the program starts the
// first of zenity, kdialog and xmessage on PATH with an argument vector, and No ends it.
#include <fstream>
#include <regex>

#include "game_test.h"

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

TEST_F(GameTest, UnwritableCubeFileIsReportedByTheBoxAndNoEndsTheProgram) {
    const auto bin = temp_.path() / "bin";
    std::filesystem::create_directory(bin);
    std::ofstream(bin / "zenity") << kFakeZenity;
    std::filesystem::permissions(bin / "zenity", std::filesystem::perms::owner_all);
    // The tests run as root, which writes whatever the permission bits say: a directory in the
    // cube file's place is what makes the save fail.
    std::filesystem::create_directory(game_dir() / "TAVIQ2.DAT");
    const auto snaps = replay({scored_game_setup()});

    const char* path = std::getenv("PATH");
    ASSERT_NO_FATAL_FAILURE(start_game({"PATH=" + bin.string() + ":" + (path ? path : "")}));
    ASSERT_TRUE(wait_for_menu(1));
    press(scored_game_setup());
    ASSERT_TRUE(wait_for_image(snaps[0], "the scrambled cube"));
    press({"Esc"});
    EXPECT_EQ(wait_for_exit(30s), 1) << "No in the failure box ends the program with status 1";

    const auto args = split_at_nul(read_file(bin / "zenity.args"));
    ASSERT_FALSE(args.empty()) << "zenity was not started";
    EXPECT_NE(std::find(args.begin(), args.end(), "--question"), args.end());
    static const std::regex title("(--title=)?Unhandled Error #\\d+ - twisting-riddle");
    static const std::regex text("(--text=)?[\\s\\S]*TAVIQ2\\.DAT[\\s\\S]*Continue\\?");
    EXPECT_TRUE(std::any_of(args.begin(), args.end(), [](const std::string& arg) {
        return std::regex_match(arg, title);
    })) << "no argument holds the title";
    EXPECT_TRUE(std::any_of(args.begin(), args.end(), [](const std::string& arg) {
        return std::regex_match(arg, text);
    })) << "no argument holds a text that names the cube file and asks to continue";
    // The failed save committed nothing: the summary file names no game.
    EXPECT_EQ(read_file(game_dir() / "TAVIQ1.DAT").size(), 0u);
}

}  // namespace
}  // namespace riddle::e2e
