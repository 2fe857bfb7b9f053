#include "command_line.h"

#include <string_view>

namespace riddle {

namespace {

constexpr const char* kUsage = "usage: twisting-riddle [--desktop | --help | --version]";

// The directory as the player writes it, with a separator at the end.
std::string shown(const std::filesystem::path& directory) {
    const std::u8string name = (directory / "").u8string();
    return {name.begin(), name.end()};
}

std::string help_text(const std::filesystem::path& desktop_directory) {
    std::string text =
        std::string(kUsage) +
        "\n"
        "3 Geometric Twisting Riddle: turn the layers of a cube (2 to 10 cells along\n"
        "each edge) until every face shows one colour.\n"
        "\n" +
        std::string(system_texts().desktop_option) +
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
        "in; with --desktop in " +
        system_texts().desktop_saves;
    if (!desktop_directory.empty()) text += ", here " + shown(desktop_directory);
    return text + ").\n";
}

}  // namespace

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
    if (option == "--help") {
        out << help_text(desktop_save_directory(places));
        return 0;
    }
    if (option == "--version") {
        out << "twisting-riddle " RIDDLE_VERSION "\n";
        return 0;
    }
    const std::filesystem::path directory = desktop_save_directory(places);
    std::string error = system_texts().no_data_place;
    if (!directory.empty() && enter_save_directory(directory, error)) return std::nullopt;
    err << "twisting-riddle: " << error << "\n";
    return 1;
}

}  // namespace riddle
