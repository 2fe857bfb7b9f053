// SPDX-License-Identifier: GPL-2.0-or-later
#include "command_line.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string_view>
#include <vector>

namespace riddle {

namespace {

std::string usage() {
    return std::string("usage: twisting-riddle [--colour-aid | --no-colour-aid] [--mute]") +
           system_texts().window_usage + " [--desktop | --help | --version]";
}

// The directory as the player writes it, with a separator at the end.
std::string shown(const std::filesystem::path& directory) {
    const std::u8string name = (directory / "").u8string();
    return {name.begin(), name.end()};
}

std::string help_text(const std::filesystem::path& desktop_directory) {
    std::string text =
        usage() +
        "\n"
        "3 Geometric Twisting Riddle: turn the layers of a cube (2 to 10 cells along\n"
        "each edge) until every face shows one colour.\n"
        "\n" +
        std::string(system_texts().desktop_option) +
        "  --colour-aid, --no-colour-aid\n"
        "              colour-vision aid on or off for this run: the six faces in\n"
        "              colours told apart with any colour vision and in greyscale\n"
        "  --mute      no tone for this run\n" +
        std::string(system_texts().window_options) +
        "  --help      print this help and exit\n"
        "  --version   print the version and exit\n"
        "\n"
        "Menus: Up and Down choose, Left and Right change a value, Enter accepts,\n"
        "Esc goes back. In play:\n"
        "  arrow keys  move the star cursor on the flat view\n"
        "  8 / 2       turn the layer through the cursor's column up / down\n"
        "  4 / 6       turn the layer through the cursor's row left / right\n"
        "  9 / 7       show the next / previous face in the flat view\n"
        "  Backspace, Ctrl+Z / Ctrl+Y  take back the last turn / make it again\n"
        "  Esc         leave the game (a scored game is saved)\n"
        "  P           pause a scored game until a key is typed\n"
        "On every screen:\n"
        "  F1          help: every key; any key goes back\n"
        "  F2          colour-vision aid on and off\n"
        "  F3          sound on and off\n"
        "  Alt+Enter   full screen on and off\n"
        "The mouse on the flat view: a click moves the star to a cell, a drag along a\n"
        "row or column turns that layer, the wheel shows the next / previous face.\n"
        "F2 and F3 are remembered in " +
        std::string(system_texts().settings_file) +
        ".\n"
        "There each of the game's keys may be given one more key, e.g. key_turn_left = j:\n"
        "  key_up, key_down, key_left, key_right, key_turn_up, key_turn_down,\n"
        "  key_turn_left, key_turn_right, key_next_face, key_previous_face,\n"
        "  key_enter, key_esc, key_pause, key_undo, key_redo; keys named as in\n"
        "  riddle-replay scripts (j, space, F5, Home, PgUp, shift+K, ctrl+K); the game's\n"
        "  own keys always keep working; F1, F2 and F3 cannot be given.\n"
        "\n"
        "Saved games: TAVIQ1.DAT and TAVIQ2.DAT, in the directory the game is started\n"
        "in; with --desktop in " +
        system_texts().desktop_saves;
    if (!desktop_directory.empty()) text += ", here " + shown(desktop_directory);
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

}  // namespace

std::optional<int> handle_command_line(std::span<const char* const> args, const DataPlaces& places,
                                       std::ostream& out, std::ostream& err,
                                       ChoiceOverrides& choices, WindowSystem* window) {
    const auto unexpected = [&err](std::string_view argument) {
        err << "twisting-riddle: unexpected argument '" << argument << "'; " << usage() << "\n";
        return 2;
    };
    std::vector<std::string_view> rest;
    for (const std::string_view argument : args) {
        if (argument == "--colour-aid" || argument == "--no-colour-aid") {
            if (choices.colour_aid) return unexpected(argument);
            choices.colour_aid = argument == "--colour-aid";
        } else if (argument == "--mute") {
            if (choices.mute) return unexpected(argument);
            choices.mute = true;
        } else if (window != nullptr && (argument == "--x11" || argument == "--wayland")) {
            if (*window != WindowSystem::Automatic) return unexpected(argument);
            *window = argument == "--x11" ? WindowSystem::X11 : WindowSystem::Wayland;
        } else {
            rest.push_back(argument);
        }
    }
    if (rest.empty()) return std::nullopt;
    const std::string_view option = rest[0];
    const bool known = option == "--help" || option == "--version" || option == "--desktop";
    // After a known option, the first argument beyond it is the unexpected one.
    if (!known || rest.size() > 1) return unexpected(known ? rest[1] : option);
    if (option == "--help") return print(out, err, help_text(desktop_save_directory(places)));
    if (option == "--version") return print(out, err, "twisting-riddle " RIDDLE_VERSION "\n");
    const std::filesystem::path directory = desktop_save_directory(places);
    std::string error = system_texts().no_data_place;
    if (!directory.empty() && enter_save_directory(directory, error)) return std::nullopt;
    err << "twisting-riddle: " << error << "\n";
    return 1;
}

}  // namespace riddle
