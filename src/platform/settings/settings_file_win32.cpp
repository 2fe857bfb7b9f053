// SPDX-License-Identifier: GPL-2.0-or-later
// The settings file on Windows: in the roaming application data folder, written to a temporary
// file beside it that is flushed and moved over the old one.
#include <windows.h>

#include <system_error>

#include "platform/settings/settings.h"

namespace riddle {

namespace {

std::string utf8(const std::filesystem::path& path) {
    const std::u8string name = path.u8string();
    return {name.begin(), name.end()};
}

std::string last_error() {
    return std::system_category().message(static_cast<int>(GetLastError()));
}

}  // namespace

std::filesystem::path settings_file_path() {
    const DWORD length = GetEnvironmentVariableW(L"APPDATA", nullptr, 0);
    if (length == 0) return {};
    std::wstring value(length, L'\0');
    value.resize(GetEnvironmentVariableW(L"APPDATA", value.data(), length));
    const std::filesystem::path app_data(value);
    if (!app_data.is_absolute()) return {};
    return app_data / L"twisting-riddle" / L"settings";
}

bool save_settings(const std::filesystem::path& path, const Settings& settings,
                   std::string& error) {
    std::error_code failed;
    std::filesystem::create_directories(path.parent_path(), failed);
    if (failed) {
        error = "cannot create " + utf8(path.parent_path()) + ": " + failed.message();
        return false;
    }
    const std::filesystem::path staged =
        path.wstring() + L"." + std::to_wstring(GetCurrentProcessId());
    const HANDLE file = CreateFileW(staged.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = "cannot write " + utf8(staged) + ": " + last_error();
        return false;
    }
    const std::string text = settings.text();
    DWORD wrote = 0;
    const bool written =
        WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &wrote, nullptr) &&
        wrote == text.size() && FlushFileBuffers(file);
    CloseHandle(file);
    if (!written || !MoveFileExW(staged.c_str(), path.c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = "cannot write " + utf8(path) + ": " + last_error();
        DeleteFileW(staged.c_str());
        return false;
    }
    return true;
}

}  // namespace riddle
