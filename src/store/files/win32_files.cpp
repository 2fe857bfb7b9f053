// SPDX-License-Identifier: GPL-2.0-or-later
// The file calls of Windows, one each, with failures turned into the errno values the store
// works with.
#include <windows.h>

#include <algorithm>
#include <cerrno>

#include "store/files/system_files.h"

namespace riddle::system_files {

const char* const kSeparators = "/\\";
// Windows has no EDQUOT: a full quota is a full disk.
const int kQuotaExceeded = ENOSPC;

namespace {

// ERROR_DISK_QUOTA_EXCEEDED, which mingw-w64's headers lack.
constexpr DWORD kDiskQuotaExceeded = 1295;

int errno_of(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return ENOENT;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
        case kDiskQuotaExceeded:
            return ENOSPC;
        case ERROR_WRITE_PROTECT:
            return EROFS;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return EACCES;
        default:
            return EIO;
    }
}

int last_errno() {
    return errno_of(GetLastError());
}

HANDLE handle_of(Handle handle) {
    return reinterpret_cast<HANDLE>(handle);
}

std::wstring wide(const std::string& name) {
    const int length = static_cast<int>(name.size());
    const int count = MultiByteToWideChar(CP_UTF8, 0, name.data(), length, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(count), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, name.data(), length, out.data(), count);
    return out;
}

std::string narrow(const std::wstring& name) {
    const int length = static_cast<int>(name.size());
    const int count =
        WideCharToMultiByte(CP_UTF8, 0, name.data(), length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(count), '\0');
    WideCharToMultiByte(CP_UTF8, 0, name.data(), length, out.data(), count, nullptr, nullptr);
    return out;
}

// Runs `step` (a system call that sets the last error when it fails) again while another
// program holds the file for a moment (a virus scanner, the search indexer), for up to about a
// second; returns whether it succeeded at last. Such a program shows as a sharing or lock
// violation, and, to a rename or removal of a file it holds open without sharing its removal,
// as access denied (`replacing`).
template <class Step>
bool retried(Step step, bool replacing = false) {
    constexpr int kTries = 20;
    constexpr DWORD kPauseMs = 50;
    for (int tries = 1;; ++tries) {
        if (step()) return true;
        const DWORD error = GetLastError();
        const bool held = error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
                          (replacing && error == ERROR_ACCESS_DENIED);
        if (!held || tries == kTries) return false;
        Sleep(kPauseMs);
        SetLastError(error);
    }
}

OVERLAPPED at_offset(std::uint64_t offset) {
    OVERLAPPED place{};
    place.Offset = static_cast<DWORD>(offset);
    place.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return place;
}

// One call moves at most this many bytes.
constexpr std::size_t kLongestCall = std::size_t{1} << 30;

// The attributes a replacement takes from the file it replaces.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN |
                                  FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

}  // namespace

int open(const std::string& name, OpenMode mode, Links links, Handle& handle) {
    handle = kNoHandle;
    const std::wstring path = wide(name);
    // The attributes are the name's own, a link's rather than its target's.
    const bool refuse = links == Links::Refuse;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (refuse && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        return ELOOP;
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return EINVAL;
    DWORD access = GENERIC_READ;
    DWORD disposition = OPEN_EXISTING;
    if (mode == OpenMode::ReadCreate) disposition = OPEN_ALWAYS;
    if (mode == OpenMode::Write) access = GENERIC_WRITE, disposition = CREATE_ALWAYS;
    if (mode == OpenMode::Update) access |= GENERIC_WRITE, disposition = OPEN_ALWAYS;
    const DWORD flags = FILE_ATTRIBUTE_NORMAL | (refuse ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
    HANDLE file = INVALID_HANDLE_VALUE;
    // Others may read, replace or remove the file meanwhile, as on POSIX systems.
    if (!retried([&] {
            file = CreateFileW(path.c_str(), access,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               disposition, flags, nullptr);
            return file != INVALID_HANDLE_VALUE;
        }))
        return last_errno();
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        return EINVAL;
    }
    // A link that took the name after the check above is opened itself, not followed: refused.
    BY_HANDLE_FILE_INFORMATION info{};
    if (refuse && (!GetFileInformationByHandle(file, &info) ||
                   (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)) {
        CloseHandle(file);
        return ELOOP;
    }
    handle = reinterpret_cast<Handle>(file);
    return 0;
}

int close(Handle handle) {
    return CloseHandle(handle_of(handle)) ? 0 : last_errno();
}

int read_at(Handle handle, std::uint64_t offset, std::uint8_t* data, std::size_t length,
            std::size_t& got) {
    OVERLAPPED place = at_offset(offset);
    DWORD read = 0;
    got = 0;
    if (!ReadFile(handle_of(handle), data, static_cast<DWORD>(std::min(length, kLongestCall)),
                  &read, &place) &&
        GetLastError() != ERROR_HANDLE_EOF)
        return last_errno();
    got = read;
    return 0;
}

int write_at(Handle handle, std::uint64_t offset, const std::uint8_t* data, std::size_t length,
             std::size_t& put) {
    OVERLAPPED place = at_offset(offset);
    DWORD written = 0;
    put = 0;
    if (!WriteFile(handle_of(handle), data, static_cast<DWORD>(std::min(length, kLongestCall)),
                   &written, &place))
        return last_errno();
    put = written;
    return 0;
}

int file_length(Handle handle, std::uint64_t& length) {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(handle_of(handle), &size)) return last_errno();
    length = static_cast<std::uint64_t>(size.QuadPart);
    return 0;
}

int set_length(Handle handle, std::uint64_t length) {
    FILE_END_OF_FILE_INFO stop{};
    stop.EndOfFile.QuadPart = static_cast<LONGLONG>(length);
    return SetFileInformationByHandle(handle_of(handle), FileEndOfFileInfo, &stop, sizeof stop)
               ? 0
               : last_errno();
}

int sync(Handle handle) {
    return FlushFileBuffers(handle_of(handle)) ? 0 : last_errno();
}

int sync_data(Handle handle) {
    return sync(handle);
}

int rename(const std::string& from, const std::string& to) {
    // Written through: the rename is on the disk when this returns.
    const bool done = retried(
        [&] {
            return MoveFileExW(wide(from).c_str(), wide(to).c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
        },
        true);
    return done ? 0 : last_errno();
}

int remove(const std::string& name) {
    return retried([&] { return DeleteFileW(wide(name).c_str()) != 0; }, true) ? 0 : last_errno();
}

int entry_of(const std::string& name, Entry& entry) {
    entry = Entry::Missing;
    const DWORD attributes = GetFileAttributesW(wide(name).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const int err = last_errno();
        return err == ENOENT ? 0 : err;
    }
    entry = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ? Entry::Link : Entry::Other;
    return 0;
}

int link(const std::string& existing, const std::string& name) {
    if (CreateHardLinkW(wide(name).c_str(), wide(existing).c_str(), nullptr)) return 0;
    const DWORD error = GetLastError();
    // FAT and exFAT have no hard links.
    if (error == ERROR_INVALID_FUNCTION || error == ERROR_NOT_SUPPORTED ||
        error == ERROR_TOO_MANY_LINKS)
        return 0;
    return errno_of(error);
}

int list_directory(const std::string& directory, std::vector<std::string>& names) {
    names.clear();
    WIN32_FIND_DATAW found{};
    HANDLE listing = FindFirstFileExW(wide(directory + "\\*").c_str(), FindExInfoBasic, &found,
                                      FindExSearchNameMatch, nullptr, 0);
    if (listing == INVALID_HANDLE_VALUE) return last_errno();
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") names.push_back(narrow(name));
    } while (FindNextFileW(listing, &found));
    const DWORD error = GetLastError();
    FindClose(listing);
    return error == ERROR_NO_MORE_FILES ? 0 : errno_of(error);
}

int sync_directory(const std::string&) {
    // Windows offers no flush of a directory. Nothing is flushed here: the renames rely on
    // MOVEFILE_WRITE_THROUGH, with which MoveFileExW returns once the rename is on the disk;
    // NTFS journals it, FAT and exFAT promise nothing about the order of two renames should
    // the power fail between them.
    return 0;
}

int resolve_links(const std::string& name, std::string& target) {
    // Symbolic links need rights most Windows players do not have, and are not followed here:
    // a name is its own target.
    target = name;
    return 0;
}

int full_path(const std::string& name, std::string& path) {
    const std::wstring wide_name = wide(name);
    const DWORD length = GetFullPathNameW(wide_name.c_str(), 0, nullptr, nullptr);
    if (length == 0) return last_errno();
    std::wstring full(length, L'\0');
    const DWORD used = GetFullPathNameW(wide_name.c_str(), length, full.data(), nullptr);
    if (used == 0 || used >= length) return last_errno();
    full.resize(used);
    path = narrow(full);
    return 0;
}

int kept_of(const std::string& file, Keep& keep) {
    keep = Keep{};
    const DWORD attributes = GetFileAttributesW(wide(file).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return 0;
    keep.exists = true;
    keep.read_only = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    keep.mode = attributes & kKeptAttributes;
    return 0;
}

int give_kept(Handle handle, const Keep& keep) {
    if (keep.mode == 0) return 0;
    FILE_BASIC_INFO basic{};
    basic.FileAttributes = keep.mode;
    return SetFileInformationByHandle(handle_of(handle), FileBasicInfo, &basic, sizeof basic)
               ? 0
               : last_errno();
}

int identity_of(Handle handle, Identity& identity) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle_of(handle), &info)) return last_errno();
    identity = {info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
    return 0;
}

int try_lock(Handle handle, bool& in_use) {
    OVERLAPPED whole = at_offset(0);
    in_use = false;
    if (LockFileEx(handle_of(handle), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                   MAXDWORD, MAXDWORD, &whole))
        return 0;
    const DWORD error = GetLastError();
    in_use = error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING;
    return in_use ? 0 : errno_of(error);
}

}  // namespace riddle::system_files
