// SPDX-License-Identifier: GPL-2.0-or-later
// The command line's parts that differ by system: POSIX systems keep a desktop start's saves in
// the XDG data directory.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "command_line.h"

namespace riddle {

namespace {

bool is_absolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

}  // namespace

const SystemTexts& system_texts() {
    static const SystemTexts texts{
        "  --desktop   keep the saved games in $XDG_DATA_HOME/twisting-riddle/ (the\n"
        "              desktop menu entry starts the game this way)\n",
        "$XDG_DATA_HOME/twisting-riddle/ (by default\n"
        "~/.local/share/twisting-riddle/",
        "neither XDG_DATA_HOME nor the home directory is known",
        "$XDG_CONFIG_HOME/twisting-riddle/settings\n(by default "
        "~/.config/twisting-riddle/settings)",
        " [--x11 | --wayland]",
        "  --x11, --wayland\n"
        "              open the window on X11 or on Wayland; by default on Wayland\n"
        "              when WAYLAND_DISPLAY is set and the compositor answers, else\n"
        "              on X11\n",
    };
    return texts;
}

DataPlaces current_data_places() {
    DataPlaces places;
    if (const char* xdg = std::getenv("XDG_DATA_HOME")) places.xdg_data_home = xdg;
    if (const char* home = std::getenv("HOME")) places.home = home;
    if (places.home.empty()) {
        if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir)
            places.home = entry->pw_dir;
    }
    return places;
}

std::filesystem::path desktop_save_directory(const DataPlaces& places) {
    if (is_absolute(places.xdg_data_home))
        return std::filesystem::path(places.xdg_data_home) / "twisting-riddle";
    if (is_absolute(places.home))
        return std::filesystem::path(places.home) / ".local/share/twisting-riddle";
    return {};
}

bool enter_save_directory(const std::filesystem::path& directory, std::string& error) {
    std::filesystem::path part;
    for (const auto& name : directory) {
        part /= name;
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot create " + part.string() + ": " + std::strerror(errno);
            return false;
        }
    }
    if (chdir(directory.c_str()) != 0) {
        error = "cannot use " + directory.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace riddle
