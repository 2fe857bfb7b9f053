// SPDX-License-Identifier: GPL-2.0-or-later
// Not on Windows: the file's place, its links and permissions are POSIX ones.
// The settings text and file: what is kept, what is reported, where the file lives and how it
// is replaced.
#include "platform/settings/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/settings/key_bindings.h"
#include "platform/settings/player_choices.h"

namespace riddle {
namespace {

namespace fs = std::filesystem;

TEST(SettingsText, KeepsWhatItDoesNotKnowAndReportsBadLines) {
    const std::string text =
        "# mine\n"
        "colour_aid = on\n"
        "\n"
        "bind.8=w  \n"
        "this line has no equals sign\n"
        " = value without key\n"
        "mute = off\r\n"
        "colour_aid = off\n";
    std::vector<std::string> problems;
    Settings settings = Settings::parse(text, problems);
    EXPECT_EQ(problems, (std::vector<std::string>{"line 5 is not 'key = value'",
                                                  "line 6 is not 'key = value'"}));
    EXPECT_EQ(settings.get("bind.8"), "w");
    EXPECT_EQ(settings.get("mute"), "off");
    EXPECT_EQ(settings.get("colour_aid"), "off");  // the last line of a key wins
    EXPECT_EQ(settings.get("volume"), std::nullopt);

    // Setting a key rewrites its last line only; a new key goes last; nothing else changes.
    EXPECT_TRUE(settings.set("colour_aid", "on"));
    EXPECT_TRUE(settings.set("volume", "3"));
    EXPECT_EQ(settings.text(),
              "# mine\ncolour_aid = on\n\nbind.8=w  \nthis line has no equals sign\n"
              " = value without key\nmute = off\ncolour_aid = on\nvolume = 3\n");
    std::vector<std::string> again;
    EXPECT_EQ(Settings::parse(settings.text(), again).get("volume"), "3");

    // Removing a key takes every line of it, so that no earlier one holds again.
    settings.remove("colour_aid");
    EXPECT_EQ(settings.get("colour_aid"), std::nullopt);
    EXPECT_EQ(settings.text(),
              "# mine\n\nbind.8=w  \nthis line has no equals sign\n"
              " = value without key\nmute = off\nvolume = 3\n");
}

TEST(SettingsText, RefusesWhatWouldNotReadBack) {
    Settings settings;
    for (const auto& [key, value] :
         std::vector<std::pair<std::string, std::string>>{{"", "on"},
                                                          {"a=b", "on"},
                                                          {"#key", "on"},
                                                          {" key", "on"},
                                                          {"key", ""},
                                                          {"key", "two\nlines"},
                                                          {"key", "on "}})
        EXPECT_FALSE(settings.set(key, value)) << key << '|' << value;
    EXPECT_EQ(settings.text(), "");
}

TEST(SettingsText, FlagsAreOnOrOffElseTheFallbackWithAProblem) {
    std::vector<std::string> problems;
    const Settings settings = Settings::parse("a = on\nb = off\nc = yes\n", problems);
    std::string problem;
    EXPECT_TRUE(settings.flag("a", false, &problem));
    EXPECT_FALSE(settings.flag("b", true, &problem));
    EXPECT_TRUE(settings.flag("unset", true, &problem));
    EXPECT_EQ(problem, "");
    EXPECT_FALSE(settings.flag("c", false, &problem));
    EXPECT_EQ(problem, "c = yes is neither on nor off; off is used");
}

// A scratch folder standing for the configuration directory; the environment put back.
class SettingsFile : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "settings-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        scratch_ = pattern;
        for (const char* name : {"XDG_CONFIG_HOME", "HOME"})
            if (const char* value = std::getenv(name)) saved_[name] = value;
    }
    void TearDown() override {
        for (const char* name : {"XDG_CONFIG_HOME", "HOME"}) {
            if (saved_.count(name))
                setenv(name, saved_[name].c_str(), 1);
            else
                unsetenv(name);
        }
        fs::remove_all(scratch_);
    }
    static std::string read(const fs::path& path) {
        std::ifstream file(path);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    fs::path scratch_;
    std::map<std::string, std::string> saved_;
};

TEST_F(SettingsFile, LivesInTheXdgConfigDirectoryElseUnderHome) {
    setenv("HOME", "/home/player", 1);
    setenv("XDG_CONFIG_HOME", "/xdg/config", 1);
    EXPECT_EQ(settings_file_path(), fs::path("/xdg/config/twisting-riddle/settings"));
    setenv("XDG_CONFIG_HOME", "relative/config", 1);
    EXPECT_EQ(settings_file_path(), fs::path("/home/player/.config/twisting-riddle/settings"));
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(settings_file_path(), fs::path("/home/player/.config/twisting-riddle/settings"));
}

TEST_F(SettingsFile, StoreWritesEachChangeAndKeepsTheRest) {
    const fs::path path = scratch_ / "made/twisting-riddle/settings";
    std::ostringstream report;
    {
        SettingsStore store(path, &report);
        EXPECT_FALSE(store.flag(kMuteKey, false));
        EXPECT_TRUE(store.set_flag(kMuteKey, true));
    }
    EXPECT_EQ(read(path), "mute = on\n");
    EXPECT_EQ(fs::status(path.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
    std::ofstream(path, std::ios::app) << "bind.9 = x\n";
    {
        SettingsStore store(path, &report);
        EXPECT_TRUE(store.flag(kMuteKey, false));
        EXPECT_TRUE(store.set_flag(kColourAidKey, true));
        EXPECT_EQ(store.get("bind.9"), "x");
    }
    EXPECT_EQ(read(path), "mute = on\nbind.9 = x\ncolour_aid = on\n");
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()),
              1);
    EXPECT_EQ(report.str(), "");
}

TEST_F(SettingsFile, ProblemsAreReportedOnceAndTheDefaultsUsed) {
    const fs::path path = scratch_ / "settings";
    std::ofstream(path) << "colour_aid = maybe\nnonsense\n";
    std::ostringstream report;
    SettingsStore store(path, &report);
    EXPECT_FALSE(store.flag(kColourAidKey, false));
    EXPECT_FALSE(store.flag(kColourAidKey, false));
    EXPECT_EQ(report.str(), "twisting-riddle: " + path.string() +
                                ": line 2 is not 'key = value'; it is ignored\n"
                                "twisting-riddle: " +
                                path.string() +
                                ": colour_aid = maybe is neither on nor off; off is used\n");

    // A file that cannot be read (here a folder), and a place where none can be written.
    std::ostringstream folder_report;
    SettingsStore folder(scratch_, &folder_report);
    EXPECT_TRUE(folder.flag(kMuteKey, true));
    EXPECT_EQ(folder_report.str(), "twisting-riddle: cannot read " + scratch_.string() +
                                       "; the settings are the defaults\n");
    std::ostringstream blocked_report;
    SettingsStore blocked(path / "settings", &blocked_report);
    EXPECT_FALSE(blocked.set_flag(kMuteKey, true));
    EXPECT_FALSE(blocked.set_flag(kMuteKey, false));
    EXPECT_EQ(blocked_report.str(), "twisting-riddle: cannot write " +
                                        (path / "settings").string() + ": Not a directory\n");
    EXPECT_EQ(read(path), "colour_aid = maybe\nnonsense\n");
}

TEST_F(SettingsFile, WithoutAPathNothingIsReadOrWritten) {
    setenv("XDG_CONFIG_HOME", scratch_.c_str(), 1);
    SettingsStore store({}, nullptr);
    EXPECT_TRUE(store.set_flag(kColourAidKey, true));
    EXPECT_TRUE(store.flag(kColourAidKey, false));
    EXPECT_TRUE(fs::is_empty(scratch_));
}

// A bad line, a misspelt key and a refused binding: one format on stderr, and the same lines for
// the player with "settings" in place of the path.
TEST_F(SettingsFile, MistakesAreToldInOneFormatAndKeptForThePlayer) {
    const fs::path path = scratch_ / "settings";
    std::ofstream(path) << "key_turn_rigth = k\nkey_esc = F2\nnonsense\nzzz_something_else = 1\n";
    take_settings_notices();
    std::ostringstream report;
    SettingsStore store(path, &report);
    apply_choices(store, {});
    set_key_bindings({});
    const std::vector<std::string> what = {
        "line 3 is not 'key = value'; it is ignored",
        "key_esc = F2: F1, F2 and F3 are kept for help, the aid and the sound; it is ignored",
        "key_turn_rigth is not a setting (did you mean key_turn_right?); it is ignored",
        "zzz_something_else is not a setting; it is ignored",
    };
    std::string expected_report;
    std::vector<std::string> expected_notices;
    for (const std::string& line : what) {
        expected_report += "twisting-riddle: " + path.string() + ": " + line + "\n";
        expected_notices.push_back("settings: " + line);
    }
    EXPECT_EQ(report.str(), expected_report);
    EXPECT_EQ(take_settings_notices(), expected_notices);
    EXPECT_TRUE(take_settings_notices().empty());
}

}  // namespace
}  // namespace riddle
