// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/backends/win32/program_text.h"

#include <windows.h>

#include "platform/backends/win32/text.h"

namespace riddle {

namespace {

// Finds a visible place for a text by trying one destination after another until a write succeeds:
// the standard handle, the parent's console, then a message box. A missing or unusable handle
// makes write_to return false, which is what moves show_program_text on to the next.
bool write_to(HANDLE handle, const std::string& text) {
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
    DWORD mode = 0;
    DWORD written = 0;
    // GetConsoleMode succeeds only for a console, which gets UTF-16; a file or pipe gets the UTF-8
    // bytes unchanged.
    if (GetConsoleMode(handle, &mode)) {
        const std::wstring wide = to_utf16(text);
        return WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written,
                             nullptr) != 0;
    }
    if (GetFileType(handle) == FILE_TYPE_UNKNOWN) return false;
    return WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) != 0;
}

}  // namespace

void show_program_text(const std::string& text, bool error) {
    if (text.empty()) return;
    if (write_to(GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE), text)) return;
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        // Read access is asked for as well, because write_to calls GetConsoleMode on this handle.
        const HANDLE console =
            CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        const bool shown = write_to(console, text);
        if (console != INVALID_HANDLE_VALUE) CloseHandle(console);
        FreeConsole();
        if (shown) return;
    }
    MessageBoxW(nullptr, to_utf16(text).c_str(), L"3 Geometric Twisting Riddle",
                error ? MB_ICONERROR : MB_ICONINFORMATION);
}

}  // namespace riddle
