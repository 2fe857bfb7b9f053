// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/settings/settings.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <ostream>
#include <sstream>
#include <system_error>
#include <utility>

namespace riddle {

namespace {

constexpr std::string_view kBlanks = " \t\r";

// What the player is shown of the problems reported: the game thread takes them.
std::mutex notices_mutex;
std::vector<std::string> notices;
std::atomic<SettingsStore*> run_store{nullptr};

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool reads_back(std::string_view text) {
    return !text.empty() && trimmed(text) == text && text.find('\n') == std::string_view::npos;
}

std::string shown(const std::filesystem::path& path) {
    const std::u8string name = path.u8string();
    return {name.begin(), name.end()};
}

// A line of the text that is not `key = value`, as reported.
std::string ignored(const std::string& problem) {
    return problem + "; it is ignored";
}

}  // namespace

Settings Settings::parse(std::string_view text, std::vector<std::string>& problems) {
    Settings settings;
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        Line entry{std::string(line), {}, {}};
        const std::string_view content = trimmed(line);
        const auto equals = content.find('=');
        if (!content.empty() && content.front() != '#') {
            const std::string_view key = equals == std::string_view::npos
                                             ? std::string_view()
                                             : trimmed(content.substr(0, equals));
            if (key.empty()) {
                problems.push_back("line " + std::to_string(number) + " is not 'key = value'");
            } else {
                entry.key = key;
                entry.value = trimmed(content.substr(equals + 1));
            }
        }
        settings.lines_.push_back(std::move(entry));
    }
    return settings;
}

std::optional<std::string> Settings::get(std::string_view key) const {
    // The last line of a key wins, as a reader of the file would expect.
    const auto found = std::find_if(lines_.rbegin(), lines_.rend(),
                                    [key](const Line& line) { return line.key == key; });
    if (found == lines_.rend()) return std::nullopt;
    return found->value;
}

bool Settings::set(std::string_view key, std::string_view value) {
    if (!reads_back(key) || key.find('=') != std::string_view::npos || key.front() == '#' ||
        !reads_back(value))
        return false;
    const std::string line_text = std::string(key) + " = " + std::string(value);
    const auto found = std::find_if(lines_.rbegin(), lines_.rend(),
                                    [key](const Line& line) { return line.key == key; });
    if (found == lines_.rend())
        lines_.push_back({line_text, std::string(key), std::string(value)});
    else
        *found = {line_text, std::string(key), std::string(value)};
    return true;
}

void Settings::remove(std::string_view key) {
    std::erase_if(lines_, [key](const Line& line) { return line.key == key; });
}

bool Settings::flag(std::string_view key, bool fallback, std::string* problem) const {
    const std::optional<std::string> value = get(key);
    if (!value) return fallback;
    if (*value == "on") return true;
    if (*value == "off") return false;
    if (problem)
        *problem = std::string(key) + " = " + *value + " is neither on nor off; " +
                   (fallback ? "on" : "off") + " is used";
    return fallback;
}

std::vector<std::string> Settings::keys() const {
    std::vector<std::string> keys;
    for (const Line& line : lines_)
        if (!line.key.empty() && std::find(keys.begin(), keys.end(), line.key) == keys.end())
            keys.push_back(line.key);
    return keys;
}

std::string Settings::text() const {
    std::string out;
    for (const Line& line : lines_) out += line.text + '\n';
    return out;
}

Settings load_settings(const std::filesystem::path& path, std::vector<std::string>& problems) {
    std::error_code failed;
    const auto status = std::filesystem::status(path, failed);
    if (status.type() == std::filesystem::file_type::not_found) return {};
    std::ifstream file;
    if (!failed && !std::filesystem::is_directory(status)) file.open(path, std::ios::binary);
    std::ostringstream text;
    if (file.is_open()) text << file.rdbuf();
    if (!file.is_open() || file.bad()) {
        problems.push_back("cannot read " + shown(path) + "; the settings are the defaults");
        return {};
    }
    std::vector<std::string> lines;
    Settings settings = Settings::parse(text.str(), lines);
    for (const std::string& line : lines) problems.push_back(shown(path) + ": " + ignored(line));
    return settings;
}

SettingsStore::SettingsStore(std::filesystem::path path, std::ostream* report)
    : path_(std::move(path)), name_(shown(path_)), report_(report) {
    if (path_.empty()) return;
    std::vector<std::string> problems;
    settings_ = load_settings(path_, problems);
    for (const std::string& problem : problems) this->report(problem);
}

SettingsStore::SettingsStore(std::string_view text, std::string name, Writer write,
                             std::ostream* report)
    : name_(std::move(name)), write_(std::move(write)), report_(report) {
    std::vector<std::string> problems;
    // cppcheck-suppress useInitializationList ; the lines read are reported once it is set
    settings_ = Settings::parse(text, problems);
    for (const std::string& problem : problems) report_in_file(ignored(problem));
}

Settings SettingsStore::settings() const {
    const std::lock_guard<std::mutex> hold(mutex_);
    return settings_;
}

std::vector<std::string> SettingsStore::keys() const {
    const std::lock_guard<std::mutex> hold(mutex_);
    return settings_.keys();
}

std::optional<std::string> SettingsStore::get(std::string_view key) const {
    const std::lock_guard<std::mutex> hold(mutex_);
    return settings_.get(key);
}

bool SettingsStore::flag(std::string_view key, bool fallback) {
    std::string problem;
    const bool on = [&] {
        const std::lock_guard<std::mutex> hold(mutex_);
        return settings_.flag(key, fallback, &problem);
    }();
    // cppcheck-suppress knownConditionTrueFalse ; flag() writes the problem through the pointer
    if (!problem.empty()) report_in_file(problem);
    return on;
}

void SettingsStore::report_in_file(const std::string& what) {
    report(name_ + ": " + what);
}

bool SettingsStore::write(std::string& error) const {
    if (write_) return write_(settings_.text(), error);
    return path_.empty() || save_settings(path_, settings_, error);
}

bool SettingsStore::set(std::string_view key, std::string_view value) {
    std::string error;
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        if (!settings_.set(key, value)) return false;
        if (write(error)) return true;
    }
    report(error);
    return false;
}

bool SettingsStore::remove(std::string_view key) {
    std::string error;
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        settings_.remove(key);
        if (write(error)) return true;
    }
    report(error);
    return false;
}

void SettingsStore::report(const std::string& line) {
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        if (std::find(reported_.begin(), reported_.end(), line) != reported_.end()) return;
        reported_.push_back(line);
    }
    if (report_) *report_ << "twisting-riddle: " << line << '\n' << std::flush;
    const std::string file = name_ + ": ";
    const bool in_file = line.compare(0, file.size(), file) == 0;
    const std::lock_guard<std::mutex> hold(notices_mutex);
    notices.push_back(in_file ? "settings: " + line.substr(file.size()) : line);
}

void set_run_settings(SettingsStore* store) {
    run_store = store;
}

SettingsStore& run_settings() {
    static SettingsStore none({}, nullptr);
    return run_store != nullptr ? *run_store : none;
}

bool has_run_settings() {
    return run_store != nullptr;
}

std::vector<std::string> take_settings_notices() {
    const std::lock_guard<std::mutex> hold(notices_mutex);
    return std::exchange(notices, {});
}

}  // namespace riddle
