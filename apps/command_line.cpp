// SPDX-License-Identifier: GPL-2.0-or-later
#include "command_line.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace riddle {

namespace {

constexpr const char* kUsage = "usage: twisting-riddle [--desktop | --help | --version]";

std::string help_text(const std::filesystem::path& desktop_directory) {
    std::string text =
        std::string(kUsage) +
        "\n"
        "3 Geometric Twisting Riddle: turn the layers of a cube (2 to 10 cells along\n"
        "each edge) until every face shows one colour.\n"
        "\n"
        "  --desktop   keep the saved games in $XDG_DATA_HOME/twisting-riddle/ (the\n"
        "              desktop menu entry starts the game this way)\n"
        "  --help      print this help and exit\n"
        "  --version   print the version and exit\n"
        "\n"
        "Menus: Up and Down choose, Left and Right change a value, Enter accepts,\n"
        "Esc goes back. In play:\n"
        "  arrow keys  move the star cursor on the flat view\n"
        "  8 / 2       turn the layer through the cursor's column up / down\n"
        "  4 / 6       turn the layer through the cursor's row left / right\n"
        "  9 / 7       show the next / previous face in the flat view\n"
        "  Esc         leave the game (a scored game is saved)\n"
        "  Alt+Enter   full screen on and off\n"
        "\n"
        "Saved games: TAVIQ1.DAT and TAVIQ2.DAT, in the directory the game is started\n"
        "in; with --desktop in $XDG_DATA_HOME/twisting-riddle/ (by default\n"
        "~/.local/share/twisting-riddle/";
    if (!desktop_directory.empty()) text += ", here " + desktop_directory.string() + "/";
    return text + ").\n";
}

// Writes `text` to `out` and flushes it: 0, or 1 with one line on `err` when the output cannot
// be written (a full disk, a closed pipe).
int print(std::ostream& out, std::ostream& err, const std::string& text) {
    errno = 0;
    out << text << std::flush;
    if (out) return 0;
    err << "twisting-riddle: cannot write the output"
        << (errno != 0 ? std::string(": ") + std::strerror(errno) : std::string()) << "\n";
    return 1;
}

bool is_absolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

}  // namespace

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

std::optional<int> handle_command_line(std::span<const char* const> args, const DataPlaces& places,
                                       std::ostream& out, std::ostream& err) {
    if (args.empty()) return std::nullopt;
    const std::string_view option = args[0];
    const bool known = option == "--help" || option == "--version" || option == "--desktop";
    if (!known || args.size() > 1) {
        // After a known option, the first argument beyond it is the unexpected one.
        err << "twisting-riddle: unexpected argument '" << (known ? args[1] : option) << "'; "
            << kUsage << "\n";
        return 2;
    }
    if (option == "--help") return print(out, err, help_text(desktop_save_directory(places)));
    if (option == "--version") return print(out, err, "twisting-riddle " RIDDLE_VERSION "\n");
    const std::filesystem::path directory = desktop_save_directory(places);
    std::string error = "neither XDG_DATA_HOME nor the home directory is known";
    if (!directory.empty() && enter_save_directory(directory, error)) return std::nullopt;
    err << "twisting-riddle: " << error << "\n";
    return 1;
}

}  // namespace riddle
