// SPDX-License-Identifier: GPL-2.0-or-later
// The game's command line: what each argument list prints, the exit status, and where a desktop
// start keeps the saved games.
#include "command_line.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

namespace riddle {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    std::optional<int> status;
    std::string out;
    std::string err;
    ChoiceOverrides choices;
    WindowSystem window = WindowSystem::Automatic;
};

Outcome run(std::vector<const char*> args, const DataPlaces& places = {"", "/home/player"}) {
    std::ostringstream out;
    std::ostringstream err;
    ChoiceOverrides choices;
    WindowSystem window = WindowSystem::Automatic;
    const auto status = handle_command_line(args, places, out, err, choices, &window);
    return {status, out.str(), err.str(), choices, window};
}

// A scratch directory, and the working directory put back afterwards.
class CommandLineTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "command-line-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        scratch_ = pattern;
        start_ = fs::current_path();
    }
    void TearDown() override {
        fs::current_path(start_);
        fs::remove_all(scratch_);
    }
    fs::path scratch_;
    fs::path start_;
};

TEST_F(CommandLineTest, NoArgumentPlaysInTheWorkingDirectory) {
    const Outcome outcome = run({});
    EXPECT_FALSE(outcome.status.has_value());
    EXPECT_EQ(outcome.out + outcome.err, "");
    EXPECT_EQ(fs::current_path(), start_);
}

TEST(CommandLine, HelpNamesTheKeysAndWhereSavesLive) {
    const Outcome outcome = run({"--help"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    for (const char* part : {"--desktop",
                             "--version",
                             "arrow keys",
                             "8 / 2",
                             "4 / 6",
                             "9 / 7",
                             "Esc",
                             "Alt+Enter",
                             "TAVIQ1.DAT and TAVIQ2.DAT",
                             "started\nin",
                             "$XDG_DATA_HOME/twisting-riddle/",
                             "~/.local/share/twisting-riddle/",
                             "here /home/player/.local/share/twisting-riddle/)",
                             "--colour-aid, --no-colour-aid",
                             "--mute",
                             "F2          colour-vision aid",
                             "F3          sound",
                             "~/.config/twisting-riddle/settings",
                             "--x11, --wayland",
                             "WAYLAND_DISPLAY"})
        EXPECT_NE(outcome.out.find(part), std::string::npos) << part;
}

TEST(CommandLine, ChoicesForOneRunComeWithAnyOtherOption) {
    struct Case {
        std::vector<const char*> args;
        std::optional<bool> colour_aid, mute;
        std::optional<int> status;
    };
    const std::vector<Case> cases = {
        {{"--colour-aid"}, true, std::nullopt, std::nullopt},
        {{"--no-colour-aid", "--mute"}, false, true, std::nullopt},
        {{"--mute", "--version", "--colour-aid"}, true, true, 0},
    };
    for (const Case& c : cases) {
        const Outcome outcome = run(c.args);
        EXPECT_EQ(outcome.status, c.status) << c.args[0];
        EXPECT_EQ(outcome.choices.colour_aid, c.colour_aid) << c.args[0];
        EXPECT_EQ(outcome.choices.mute, c.mute) << c.args[0];
    }
    for (const auto& [args, named] : std::vector<std::pair<std::vector<const char*>, std::string>>{
             {{"--colour-aid", "--no-colour-aid"}, "--no-colour-aid"},
             {{"--mute", "--mute"}, "--mute"}}) {
        const Outcome outcome = run(args);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.err.find("twisting-riddle: unexpected argument '" + named + "'"), 0u);
    }
}

TEST(CommandLine, X11OrWaylandChoosesTheWindowWithAnyOtherOption) {
    struct Case {
        std::vector<const char*> args;
        WindowSystem window;
        std::optional<int> status;
    };
    for (const Case& c : std::vector<Case>{
             {{}, WindowSystem::Automatic, std::nullopt},
             {{"--x11"}, WindowSystem::X11, std::nullopt},
             {{"--wayland", "--mute"}, WindowSystem::Wayland, std::nullopt},
             {{"--colour-aid", "--x11"}, WindowSystem::X11, std::nullopt},
         }) {
        const Outcome outcome = run(c.args);
        EXPECT_EQ(outcome.status, c.status) << outcome.err;
        EXPECT_EQ(outcome.window, c.window);
    }
    for (const auto& [args, named] : std::vector<std::pair<std::vector<const char*>, std::string>>{
             {{"--x11", "--wayland"}, "--wayland"}, {{"--wayland", "--wayland"}, "--wayland"}}) {
        const Outcome outcome = run(args);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.err.find("twisting-riddle: unexpected argument '" + named + "'"), 0u);
    }
    // Without a window choice to set (the Windows program), they are unexpected.
    std::ostringstream out;
    std::ostringstream err;
    ChoiceOverrides choices;
    const std::vector<const char*> args = {"--x11"};
    EXPECT_EQ(handle_command_line(args, {"", "/home/player"}, out, err, choices), 2);
}

TEST(CommandLine, VersionIsOneLine) {
    const Outcome outcome = run({"--version"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_TRUE(std::regex_match(outcome.out, std::regex("twisting-riddle [0-9]+\\.[0-9]+\n")))
        << outcome.out;
}

// An output that cannot be written, as on a full disk.
class FullBuffer : public std::streambuf {
  protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(CommandLine, HelpAndVersionThatCannotBeWrittenEndWithStatus1) {
    for (const char* option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        FullBuffer full;
        std::ostream out(&full);
        std::ostringstream err;
        const std::vector<const char*> args = {option};
        ChoiceOverrides choices;
        EXPECT_EQ(handle_command_line(args, {"", "/home/player"}, out, err, choices), 1);
        EXPECT_TRUE(
            std::regex_match(err.str(), std::regex("twisting-riddle: cannot write the output.*\n")))
            << err.str();
    }
}

TEST(CommandLine, AnyOtherArgumentIsAOneLineUsageError) {
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"-h"}, "'-h'"},
        {{"--Help"}, "'--Help'"},
        {{""}, "''"},
        {{"TAVIQ1.DAT"}, "'TAVIQ1.DAT'"},
        {{"--help", "--version"}, "'--version'"},
        {{"--desktop", "--desktop"}, "'--desktop'"},
        {{"--version", "x", "y"}, "'x'"},
        {{"-x", "--help"}, "'-x'"},
    };
    for (const auto& [args, named] : cases) {
        const Outcome outcome = run(args);
        EXPECT_EQ(outcome.status, 2) << named;
        EXPECT_EQ(outcome.out, "") << named;
        EXPECT_EQ(outcome.err,
                  "twisting-riddle: unexpected argument " + named +
                      "; usage: twisting-riddle [--colour-aid | --no-colour-aid] [--mute] "
                      "[--x11 | --wayland] [--desktop | --help | --version]\n");
    }
}

TEST(CommandLine, DesktopSaveDirectoryFollowsXdgDataHome) {
    const std::vector<std::pair<DataPlaces, fs::path>> cases = {
        {{"/data", "/home/p"}, "/data/twisting-riddle"},
        {{"", "/home/p"}, "/home/p/.local/share/twisting-riddle"},
        {{"relative/data", "/home/p"}, "/home/p/.local/share/twisting-riddle"},
        {{"/data", ""}, "/data/twisting-riddle"},
        {{"", "not/absolute"}, ""},
        {{"", ""}, ""},
    };
    for (const auto& [places, expected] : cases)
        EXPECT_EQ(desktop_save_directory(places), expected)
            << places.xdg_data_home << "|" << places.home;
}

TEST_F(CommandLineTest, DesktopCreatesThePrivateSaveDirectoryAndEntersIt) {
    const fs::path data = scratch_ / "new" / "data";
    const Outcome outcome = run({"--desktop"}, {data.string(), "/nonexistent"});
    EXPECT_FALSE(outcome.status.has_value());
    EXPECT_EQ(outcome.out + outcome.err, "");
    EXPECT_EQ(fs::current_path(), data / "twisting-riddle");
    for (const fs::path& made : {scratch_ / "new", data, data / "twisting-riddle"}) {
        struct stat info {};
        ASSERT_EQ(stat(made.c_str(), &info), 0) << made;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
}

TEST_F(CommandLineTest, DesktopKeepsAnExistingSaveDirectoryAsItIs) {
    const fs::path home = scratch_ / "home";
    const fs::path saves = home / ".local/share/twisting-riddle";
    fs::create_directories(saves);
    std::ofstream(saves / "TAVIQ1.DAT") << "kept";
    const Outcome outcome = run({"--desktop"}, {"", home.string()});
    EXPECT_FALSE(outcome.status.has_value());
    EXPECT_EQ(fs::current_path(), saves);
    std::ifstream kept(saves / "TAVIQ1.DAT");
    std::string text;
    kept >> text;
    EXPECT_EQ(text, "kept");
}

TEST_F(CommandLineTest, DesktopWithAnUnusableDirectoryEndsWithStatus1) {
    std::ofstream(scratch_ / "twisting-riddle") << "a file, not a directory";
    const std::vector<DataPlaces> cases = {{scratch_.string(), ""}, {"", ""}};
    for (const DataPlaces& places : cases) {
        const Outcome outcome = run({"--desktop"}, places);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
        EXPECT_EQ(outcome.err.rfind("twisting-riddle: ", 0), 0u) << outcome.err;
        EXPECT_EQ(fs::current_path(), start_);
    }
}

}  // namespace
}  // namespace riddle
