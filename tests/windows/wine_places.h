// SPDX-License-Identifier: GPL-2.0-or-later
// Where the Windows tests find Wine's folders on this machine.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace riddle::e2e {

// The Wine prefix the programs run in (WINEPREFIX, else the build's own).
inline std::filesystem::path wine_prefix() {
    const char* prefix = std::getenv("WINEPREFIX");
    return prefix && *prefix ? std::filesystem::path(prefix)
                             : std::filesystem::path(RIDDLE_WINE_PREFIX);
}

// %APPDATA% of the prefix's user, or nothing before the prefix has one.
inline std::optional<std::filesystem::path> app_data() {
    const std::filesystem::path users = wine_prefix() / "drive_c" / "users";
    if (!std::filesystem::is_directory(users)) return std::nullopt;
    for (const auto& user : std::filesystem::directory_iterator(users)) {
        const std::filesystem::path roaming = user.path() / "AppData" / "Roaming";
        if (user.path().filename() != "Public" && std::filesystem::is_directory(roaming))
            return roaming;
    }
    return std::nullopt;
}

}  // namespace riddle::e2e
