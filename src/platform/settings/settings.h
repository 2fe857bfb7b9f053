// SPDX-License-Identifier: GPL-2.0-or-later
// The player's settings: a plain text of `key = value` lines, the same keys on every backend
// (a file on the desktops, the browser's storage on the page). Keys this program does not know
// are kept as they stand, and so are comments, blank lines and lines it cannot read: saving
// changes only the lines of the keys it sets.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace riddle {

// The keys of the settings that every backend shares.
inline constexpr std::string_view kColourAidKey = "colour_aid";
inline constexpr std::string_view kMuteKey = "mute";
inline constexpr std::string_view kTitlePauseKey = "title_pause";
inline constexpr std::string_view kScalingKey = "scaling";

class Settings {
  public:
    // Reads `text`. Each line that is neither blank, a comment (`#` first) nor `key = value`
    // gives one entry in `problems` ("line N: ..."); the line is kept and otherwise ignored.
    static Settings parse(std::string_view text, std::vector<std::string>& problems);

    // The value of `key` (blanks around it removed), or none when the text does not set it.
    std::optional<std::string> get(std::string_view key) const;
    // Sets `key` to `value`: on its line when the text has one, else on a new last line. A key
    // or value that would not read back the same (empty, a line break, `=` in the key, blanks
    // at either end) is refused: false.
    bool set(std::string_view key, std::string_view value);
    // Removes every line of `key`, so that no earlier line of it takes over.
    void remove(std::string_view key);

    // An on/off setting: `on` or `off`; `fallback` when the key is not set. A value that is
    // neither gives `fallback` and, when `problem` is given, a line there.
    bool flag(std::string_view key, bool fallback, std::string* problem = nullptr) const;
    void set_flag(std::string_view key, bool on) { set(key, on ? "on" : "off"); }

    // The whole text, one line per entry, each ended by a line break.
    std::string text() const;
    // The keys the text sets, each once, in the order of their first lines.
    std::vector<std::string> keys() const;

  private:
    struct Line {
        std::string text;  // as read, or as set
        std::string key;   // empty when the line sets no key
        std::string value;
    };
    std::vector<Line> lines_;
};

// The settings file of this system: $XDG_CONFIG_HOME/twisting-riddle/settings, with
// ~/.config in place of an unset or relative XDG_CONFIG_HOME (on Windows
// %APPDATA%\twisting-riddle\settings). Empty when no such place is known.
std::filesystem::path settings_file_path();

// Reads the settings file at `path`. A file that does not exist gives empty settings; a file
// that cannot be read gives empty settings and its reason in `problems`.
Settings load_settings(const std::filesystem::path& path, std::vector<std::string>& problems);

// Writes `settings` to `path` atomically (a new file beside it, flushed, renamed over the old
// one), creating its folder when missing. False with the reason in `error` on failure; the old
// file is then as it was.
bool save_settings(const std::filesystem::path& path, const Settings& settings, std::string& error);

// The settings of one run, read once at the start and written back at each change. Problems
// (a bad line or value, a file that cannot be read or written) go to `report` as one line each
// (prefixed "twisting-riddle: "), each once, and are kept for the game to show the player
// (settings_notices); the game goes on with the defaults. With an empty
// path (riddle-replay, the tests) nothing is read or written. Any thread: the window's keys and
// the game's screens both change the settings.
class SettingsStore {
  public:
    // Keeps the whole text somewhere of its own (the page: the browser's storage); false with the
    // reason in `error` when it could not.
    using Writer = std::function<bool(const std::string& text, std::string& error)>;

    SettingsStore(std::filesystem::path path, std::ostream* report);
    // Settings read from `text`, kept by `write` at each change; `name` stands for the file's
    // path in the reports.
    SettingsStore(std::string_view text, std::string name, Writer write, std::ostream* report);

    bool flag(std::string_view key, bool fallback);
    // The keys the settings set.
    std::vector<std::string> keys() const;
    // Says "FILE: `what`" on the report, once: a mistake in the file's lines.
    void report_in_file(const std::string& what);
    std::optional<std::string> get(std::string_view key) const;
    // Sets `key` and writes the file; false when the value is refused or the write failed.
    bool set(std::string_view key, std::string_view value);
    bool set_flag(std::string_view key, bool on) { return set(key, on ? "on" : "off"); }
    // Removes the lines of `key` and writes the file; false when the write failed.
    bool remove(std::string_view key);
    // The settings as they stand.
    Settings settings() const;

    // Says `line` on the report (prefixed "twisting-riddle: "), once.
    void report(const std::string& line);

  private:
    // Writes the settings as they stand (the mutex held); false with the reason in `error`.
    bool write(std::string& error) const;

    std::filesystem::path path_;
    std::string name_;  // the file's path as the reports show it
    Writer write_;
    std::ostream* report_;
    mutable std::mutex mutex_;
    Settings settings_;
    std::vector<std::string> reported_;
};

// The store of this run, for the game's own screens: the one given, or an empty store that reads
// and writes nothing when none was (the unit tests).
void set_run_settings(SettingsStore* store);
SettingsStore& run_settings();
bool has_run_settings();

// The problems reported so far, as the player is shown them ("settings: ..." in place of the
// file's path), each once; taking them empties the list. Any thread, once the reports are made.
std::vector<std::string> take_settings_notices();

}  // namespace riddle
