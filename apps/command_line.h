// SPDX-License-Identifier: GPL-2.0-or-later
// The game's command line: no argument plays in the working directory, as always; --desktop
// (what the desktop menu entry runs) plays with the saved games in the player's data directory;
// --help and --version print and end; --colour-aid, --no-colour-aid and --mute set the player's
// choices for one run; --x11 and --wayland choose the window system. Everything here runs before
// the window opens.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "platform/settings/player_choices.h"

namespace riddle {

#ifdef _WIN32
// Where the player's data lives on Windows: the roaming application data folder (APPDATA, in
// UTF-8); empty when it is not known.
struct DataPlaces {
    std::string app_data;
};
#else
// Where the player's data lives, as the environment says: XDG_DATA_HOME and the home directory
// (HOME, else the password database). Either may be empty.
struct DataPlaces {
    std::string xdg_data_home;
    std::string home;
};
#endif
DataPlaces current_data_places();

// $XDG_DATA_HOME/twisting-riddle when XDG_DATA_HOME is an absolute path, else
// HOME/.local/share/twisting-riddle (on Windows, %APPDATA%\twisting-riddle when APPDATA is an
// absolute path); empty when neither is known.
std::filesystem::path desktop_save_directory(const DataPlaces& places);

// What the help says of the desktop start and where saved games live, and the error when no
// place for them is known: the texts of the system at hand.
struct SystemTexts {
    const char* desktop_option;
    const char* desktop_saves;
    const char* no_data_place;
    const char* settings_file;
    // The window options in the usage line and in the help; empty where there is one window.
    const char* window_usage;
    const char* window_options;
};
const SystemTexts& system_texts();

// Creates `directory` (and its missing parents, each private to the player on POSIX systems)
// and makes it the working directory. False on failure, with the reason in `error`.
bool enter_save_directory(const std::filesystem::path& directory, std::string& error);

// Which window system the game opens its window on: the one the session offers, or the one
// --x11 or --wayland names.
enum class WindowSystem { Automatic, X11, Wayland };

// Handles the arguments after the program name. --colour-aid, --no-colour-aid and --mute may
// come with any other and set `choices` for this run; so may --x11 or --wayland, which set
// `window`, where the caller passes one (elsewhere they are unexpected). Returns the exit status
// when the program ends here (help and version on `out`: 0, or 1 with one line on `err` when `out`
// cannot be written; a one-line usage error on `err`: 2; a save directory that cannot be used, on
// `err`: 1), or nothing when the game is to be played in the working directory it leaves behind.
std::optional<int> handle_command_line(std::span<const char* const> args, const DataPlaces& places,
                                       std::ostream& out, std::ostream& err,
                                       ChoiceOverrides& choices, WindowSystem* window = nullptr);

}  // namespace riddle
