// SPDX-License-Identifier: GPL-2.0-or-later
// The record through the Windows file layer: FlushFileBuffers for the data, MoveFileExW with
// MOVEFILE_WRITE_THROUGH for a name; a directory has no flush of its own there.
#include <windows.h>

#include <cerrno>

#include "store/record_io.h"

namespace riddle {

namespace {

int errno_of(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return ENOENT;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return EEXIST;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return EACCES;
        default:
            return EIO;
    }
}

std::wstring wide(const std::string& name) {
    const int length = static_cast<int>(name.size());
    const int count = MultiByteToWideChar(CP_UTF8, 0, name.data(), length, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(count), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, name.data(), length, out.data(), count);
    return out;
}

OVERLAPPED at(std::uint64_t offset) {
    OVERLAPPED where{};
    where.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
    where.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return where;
}

}  // namespace

int write_record_at(const std::string& path, std::uint64_t offset, const std::uint8_t* data,
                    std::size_t length, bool fresh) {
    const HANDLE file = CreateFileW(
        wide(path).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
        nullptr, fresh ? CREATE_ALWAYS : OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return errno_of(GetLastError());
    OVERLAPPED where = at(offset);
    DWORD put = 0;
    int err = 0;
    if (!WriteFile(file, data, static_cast<DWORD>(length), &put, &where) || put != length)
        err = errno_of(GetLastError());
    if (err == 0 && !FlushFileBuffers(file)) err = errno_of(GetLastError());
    CloseHandle(file);
    return err;
}

int read_record_file(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& out,
                     bool& present) {
    out.assign(limit, 0);
    present = false;
    const HANDLE file = CreateFileW(wide(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        out.clear();
        const int err = errno_of(GetLastError());
        return err == ENOENT ? 0 : err;
    }
    present = true;
    OVERLAPPED where = at(0);
    DWORD got = 0;
    int err = 0;
    if (!ReadFile(file, out.data(), static_cast<DWORD>(limit), &got, &where) &&
        GetLastError() != ERROR_HANDLE_EOF) {
        err = errno_of(GetLastError());
    }
    CloseHandle(file);
    out.resize(got);
    return err;
}

int remove_record_file(const std::string& path) {
    if (DeleteFileW(wide(path).c_str())) return 0;
    const int err = errno_of(GetLastError());
    return err == ENOENT ? 0 : err;
}

int move_record_file(const std::string& from, const std::string& to) {
    // Without MOVEFILE_REPLACE_EXISTING a name already taken fails: nothing is replaced.
    if (MoveFileExW(wide(from).c_str(), wide(to).c_str(), MOVEFILE_WRITE_THROUGH)) return 0;
    return errno_of(GetLastError());
}

}  // namespace riddle
