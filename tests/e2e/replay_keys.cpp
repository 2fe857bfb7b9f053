// SPDX-License-Identifier: GPL-2.0-or-later
#include "replay_keys.h"

#include <fstream>
#include <map>
#include <stdexcept>

#include "process.h"

namespace riddle::e2e {

using namespace std::chrono_literals;

// Only the part after the last '+' goes through the table; the prefix is put back untouched. Names
// missing from the table, such as "Up" or "8", come back unchanged.
std::string x_key_name(std::string_view name) {
    static const std::map<std::string_view, std::string_view> renamed = {
        {"Enter", "Return"}, {"Esc", "Escape"}, {"Backspace", "BackSpace"},
        {"PgUp", "Prior"},   {"PgDn", "Next"},
    };
    const auto plus = name.rfind('+');
    // A '+' in last place is the key itself, not a separator, so "+" gets an empty prefix.
    // "alt+Enter" splits into "alt+" and "Enter".
    const std::string_view prefix = plus == std::string_view::npos || plus + 1 == name.size()
                                        ? std::string_view{}
                                        : name.substr(0, plus + 1);
    const std::string_view key = name.substr(prefix.size());
    const auto found = renamed.find(key);
    return std::string(prefix) + std::string(found == renamed.end() ? key : found->second);
}

std::vector<Image> run_replay(const std::filesystem::path& directory,
                              const std::vector<Keys>& groups,
                              const std::vector<std::string>& options) {
    std::filesystem::create_directory(directory);
    {
        // The inner scope closes the stream, so the whole script is on disk before the child reads
        // it.
        std::ofstream script(directory / "flow.script");
        for (std::size_t i = 0; i < groups.size(); ++i) {
            for (const auto& key : groups[i]) script << "key " << key << "\n";
            // An empty group still writes these lines, which keeps one picture per group.
            script << "wait\nsnap snap" << i << ".png\n";
        }
    }
    std::vector<std::string> argv{RIDDLE_REPLAY_PATH};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back("flow.script");
    Child run(argv, directory, environment_with({}), directory / "log.txt", directory / "err.txt");
    const auto status = run.wait(120s);
    // After a timeout `status` is empty, which also compares unequal to 0, so a hung replay throws
    // too.
    if (status != 0)
        throw std::runtime_error("riddle-replay failed: " + read_file(directory / "err.txt") +
                                 read_file(directory / "log.txt"));
    std::vector<Image> snaps;
    for (std::size_t i = 0; i < groups.size(); ++i)
        snaps.push_back(read_png(directory / ("snap" + std::to_string(i) + ".png")));
    return snaps;
}

}  // namespace riddle::e2e
