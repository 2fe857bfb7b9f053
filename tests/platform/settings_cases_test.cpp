// SPDX-License-Identifier: GPL-2.0-or-later
// The table of settings texts (settings_cases.txt): each read as the settings file of this system
// and as the page's stored text gives the same choices, keys of one's own and lines told.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/frame.h"
#include "platform/settings/key_bindings.h"
#include "platform/settings/player_choices.h"
#include "platform/settings/settings.h"
#include "settings_cases.h"

namespace riddle {
namespace {

struct Outcome {
    bool aid = false;
    bool mute = false;
    std::vector<std::string> bindings;  // "key_turn_left = j"
    std::vector<std::string> problems;  // as the player is told them
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* out) {
    *out << "aid " << o.aid << ", mute " << o.mute;
    for (const std::string& b : o.bindings) *out << "\n  bind " << b;
    for (const std::string& p : o.problems) *out << "\n  problem " << p;
}

struct Case {
    std::string name;
    std::string text;
    Outcome outcome;
};

std::vector<Case> read_cases() {
    std::vector<Case> cases;
    std::istringstream table(kSettingsCases);
    std::string line;
    const auto rest = [&line](std::string_view prefix) {
        return line.compare(0, prefix.size(), prefix) == 0 ? line.substr(prefix.size()) : "";
    };
    while (std::getline(table, line)) {
        if (line.empty() || line.front() == '#') continue;
        if (line.compare(0, 5, "case ") == 0) {
            cases.push_back({rest("case "), {}, {}});
            continue;
        }
        if (cases.empty()) {
            ADD_FAILURE() << "a line before the first case: " << line;
            continue;
        }
        Outcome& outcome = cases.back().outcome;
        if (line == "|" || line.compare(0, 2, "| ") == 0)
            cases.back().text += line.substr(line.size() > 1 ? 2 : 1) + "\n";
        else if (line == "aid on")
            outcome.aid = true;
        else if (line == "mute on")
            outcome.mute = true;
        else if (line.compare(0, 5, "bind ") == 0)
            outcome.bindings.push_back(rest("bind "));
        else if (line.compare(0, 8, "problem ") == 0)
            outcome.problems.push_back(rest("problem "));
        else
            ADD_FAILURE() << "a line the table does not know: " << line;
    }
    return cases;
}

// What the game takes from `store`, read as at the start of a run; the lines told since the
// notices were last taken.
Outcome outcome_of(SettingsStore& store) {
    apply_choices(store, {});
    Outcome outcome{colour_aid(), muted(), {}, {}};
    for (const BindableKey& bindable : kBindableKeys)
        if (const std::string own = own_key(bindable); !own.empty())
            outcome.bindings.push_back(std::string(bindable.setting) + " = " + own);
    outcome.problems = take_settings_notices();
    set_key_bindings({});
    set_colour_aid(false);
    set_muted(false);
    return outcome;
}

TEST(SettingsCases, EachTextGivesTheSameOnEverySystem) {
    const std::vector<Case> cases = read_cases();
    ASSERT_GE(cases.size(), 9u);
    const std::filesystem::path path = "settings_cases_test.settings";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(path, std::ios::binary) << c.text;
        std::ostringstream report;
        take_settings_notices();
        SettingsStore file(path, &report);
        EXPECT_EQ(outcome_of(file), c.outcome) << "as the settings file";
        take_settings_notices();
        SettingsStore page(c.text, "settings", nullptr, &report);
        EXPECT_EQ(outcome_of(page), c.outcome) << "as the page's stored text";
    }
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace riddle
