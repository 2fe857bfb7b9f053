// SPDX-License-Identifier: GPL-2.0-or-later
// The command line's parts that differ by system: Windows keeps a desktop start's saves in the
// roaming application data folder, %APPDATA%\twisting-riddle.
#include <windows.h>

#include <system_error>

#include "command_line.h"

namespace riddle {

namespace {

std::string utf8(const std::filesystem::path& path) {
    const std::u8string name = path.u8string();
    return {name.begin(), name.end()};
}

}  // namespace

const SystemTexts& system_texts() {
    static const SystemTexts texts{
        "  --desktop   keep the saved games in %APPDATA%\\twisting-riddle\\ (the\n"
        "              Start menu shortcut starts the game this way)\n",
        "%APPDATA%\\twisting-riddle\\",
        "APPDATA is not set",
        "%APPDATA%\\twisting-riddle\\settings",
        "",
        "",
    };
    return texts;
}

DataPlaces current_data_places() {
    DataPlaces places;
    const DWORD length = GetEnvironmentVariableW(L"APPDATA", nullptr, 0);
    if (length == 0) return places;
    std::wstring value(length, L'\0');
    value.resize(GetEnvironmentVariableW(L"APPDATA", value.data(), length));
    places.app_data = utf8(std::filesystem::path(value));
    return places;
}

std::filesystem::path desktop_save_directory(const DataPlaces& places) {
    const std::filesystem::path app_data(
        std::u8string(places.app_data.begin(), places.app_data.end()));
    if (places.app_data.empty() || !app_data.is_absolute()) return {};
    return app_data / "twisting-riddle";
}

bool enter_save_directory(const std::filesystem::path& directory, std::string& error) {
    std::error_code failed;
    std::filesystem::create_directories(directory, failed);
    if (failed) {
        error = "cannot create " + utf8(directory) + ": " + failed.message();
        return false;
    }
    std::filesystem::current_path(directory, failed);
    if (failed) {
        error = "cannot use " + utf8(directory) + ": " + failed.message();
        return false;
    }
    return true;
}

}  // namespace riddle
