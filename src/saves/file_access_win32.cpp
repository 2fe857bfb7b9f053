// SPDX-License-Identifier: GPL-2.0-or-later
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/failure.h"
#include "store/checksum.h"
#include "saves/file_access.h"
#include "saves/lock_file.h"

namespace riddle {

namespace {

// Failures are errno values, as the fault hook gives them: the system's error codes are
// turned into the few that matter here.
int errno_of(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return ENOENT;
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

int last_errno() {
    return errno_of(GetLastError());
}

FileError failure(int err, int otherwise, const char* doing, const std::string& name) {
    const bool full = err == ENOSPC || err == EFBIG;
    return FileError{full ? kDiskFull : otherwise, std::string(doing) + " " + name, err};
}

std::wstring wide(const std::string& name) {
    const int length = static_cast<int>(name.size());
    const int count = MultiByteToWideChar(CP_UTF8, 0, name.data(), length, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(count), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, name.data(), length, out.data(), count);
    return out;
}

// A file handle closed when it goes out of scope.
class Handle {
  public:
    Handle() = default;
    ~Handle() {
        if (valid()) CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    void reset(HANDLE handle) {
        if (valid()) CloseHandle(handle_);
        handle_ = handle;
    }
    // Gives up the handle without closing it.
    HANDLE release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }
    // Closes now and reports whether the close succeeded.
    bool close() { return CloseHandle(release()) != 0; }

  private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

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

// Returns 0 or the errno value of the failure. Only a file on disk is opened: a directory or a
// device of that name is refused.
int open_file(const std::string& name, DWORD access, DWORD disposition, Handle& out) {
    const int err = injected_fault(FileStep::Open, name);
    if (err != 0) return err;
    const std::wstring path = wide(name);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return EINVAL;
    // Others may read, replace or remove the file meanwhile, as on POSIX systems.
    if (!retried([&] {
            out.reset(CreateFileW(path.c_str(), access,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
            return out.valid();
        }))
        return last_errno();
    if (GetFileType(out.get()) != FILE_TYPE_DISK) {
        out.reset(INVALID_HANDLE_VALUE);
        return EINVAL;
    }
    return 0;
}

OVERLAPPED at_offset(std::uint64_t offset) {
    OVERLAPPED place{};
    place.Offset = static_cast<DWORD>(offset);
    place.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return place;
}

// Reads up to out.size() bytes from `offset`; what lies past the end of the file stays as it is.
FileResult read_at(HANDLE file, const std::string& name, std::uint64_t offset, Bytes& out) {
    std::size_t done = 0;
    while (done < out.size()) {
        int err = injected_fault(FileStep::Read, name);
        DWORD got = 0;
        if (err == 0) {
            OVERLAPPED place = at_offset(offset + done);
            const auto want = static_cast<DWORD>(std::min<std::size_t>(out.size() - done, 1 << 30));
            if (!ReadFile(file, out.data() + done, want, &got, &place) &&
                GetLastError() != ERROR_HANDLE_EOF)
                err = last_errno();
        }
        if (err != 0) return failure(err, kDeviceIoError, "reading", name);
        if (got == 0) break;
        done += got;
    }
    return std::nullopt;
}

// Opens for reading; `file` stays invalid when the file is missing and may stay so.
FileResult open_for_reading(const std::string& name, bool create, Handle& file) {
    const int err = open_file(name, GENERIC_READ, create ? OPEN_ALWAYS : OPEN_EXISTING, file);
    if (err == 0 || (err == ENOENT && !create)) return std::nullopt;
    return failure(err, kPathFileAccessError, "opening", name);
}

// Opens for reading as open_for_reading does and takes the file's size (0 when it is missing).
FileResult open_sized(const std::string& name, bool create, Handle& file, std::uint64_t& size) {
    size = 0;
    if (FileResult err = open_for_reading(name, create, file)) return err;
    if (!file.valid()) return std::nullopt;
    LARGE_INTEGER length{};
    if (!GetFileSizeEx(file.get(), &length))
        return failure(last_errno(), kDeviceIoError, "reading", name);
    size = static_cast<std::uint64_t>(length.QuadPart);
    return std::nullopt;
}

// Writes `length` bytes from `data` at `offset`; returns 0 or the errno value of the failure.
int write_at(HANDLE file, const std::string& name, const std::uint8_t* data, std::size_t length,
             std::uint64_t offset) {
    std::size_t done = 0;
    while (done < length) {
        int err = injected_fault(FileStep::Write, name);
        if (err == 0) {
            OVERLAPPED place = at_offset(offset + done);
            const auto want = static_cast<DWORD>(std::min<std::size_t>(length - done, 1 << 30));
            DWORD put = 0;
            if (WriteFile(file, data + done, want, &put, &place))
                done += put;
            else
                err = last_errno();
        }
        if (err != 0) return err;
    }
    return 0;
}

// Copies what `source` holds in [tail.from, tail.end) to `file` (the stage) from byte tail.to
// on, in pieces of bounded size, and ends the stage where the copied bytes end. The bytes are
// copied as they read: an unused stretch of a sparse file becomes zeros on the disk.
FileResult copy_tail(HANDLE file, const std::string& stage, const std::string& source,
                     const TailCopy& tail) {
    Handle in;
    std::uint64_t size = 0;
    if (FileResult err = open_sized(source, false, in, size)) return err;
    const std::uint64_t end = std::min(size, tail.end);
    if (end <= tail.from) return std::nullopt;
    Bytes piece;
    for (std::uint64_t at = tail.from; at < end; at += piece.size()) {
        piece.assign(std::min<std::uint64_t>(std::size_t{1} << 16, end - at), 0);
        if (FileResult err = read_at(in.get(), source, at, piece)) return err;
        if (const int err =
                write_at(file, stage, piece.data(), piece.size(), at - tail.from + tail.to))
            return failure(err, kDeviceIoError, "writing", stage);
    }
    FILE_END_OF_FILE_INFO stop{};
    stop.EndOfFile.QuadPart = static_cast<LONGLONG>(end - tail.from + tail.to);
    if (!SetFileInformationByHandle(file, FileEndOfFileInfo, &stop, sizeof stop))
        return failure(last_errno(), kDeviceIoError, "writing", stage);
    return std::nullopt;
}

// The directory part of `file` ("." for a bare name); either slash separates.
std::string directory_of(const std::string& file) {
    const std::string::size_type slash = file.find_last_of("/\\");
    return slash == std::string::npos ? "."
           : slash == 0               ? file.substr(0, 1)
                                      : file.substr(0, slash);
}

// The attributes a stage takes from the file it replaces.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN |
                                  FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

}  // namespace

FileResult write_stage(const std::string& stage, const Bytes& bytes, const std::string& file,
                       std::optional<TailCopy> tail) {
    // The new file keeps the old one's attributes; a file made read-only is not replaced.
    const DWORD old = GetFileAttributesW(wide(file).c_str());
    const bool replacing = old != INVALID_FILE_ATTRIBUTES;
    if (replacing && (old & FILE_ATTRIBUTE_READONLY) != 0)
        return failure(EACCES, kPathFileAccessError, "replacing the read-only file", file);
    Handle out;
    if (const int err = open_file(stage, GENERIC_WRITE, CREATE_ALWAYS, out))
        return failure(err, kPathFileAccessError, "opening", stage);
    if (replacing && (old & kKeptAttributes) != 0) {
        FILE_BASIC_INFO basic{};
        basic.FileAttributes = old & kKeptAttributes;
        if (!SetFileInformationByHandle(out.get(), FileBasicInfo, &basic, sizeof basic))
            return failure(last_errno(), kPathFileAccessError, "opening", stage);
    }
    if (const int err = write_at(out.get(), stage, bytes.data(), bytes.size(), 0))
        return failure(err, kDeviceIoError, "writing", stage);
    if (tail) {
        if (FileResult err = copy_tail(out.get(), stage, file, *tail)) return err;
    }
    int err = injected_fault(FileStep::Sync, stage);
    if (err == 0 && !FlushFileBuffers(out.get())) err = last_errno();
    if (err == 0 && !out.close()) err = last_errno();
    if (err != 0) return failure(err, kDeviceIoError, "flushing", stage);
    return std::nullopt;
}

FileResult rename_if_present(const std::string& from, const std::string& to) {
    int err = injected_fault(FileStep::Rename, to);
    // Written through: the rename is on the disk when this returns.
    if (err == 0 && !retried(
                        [&] {
                            return MoveFileExW(
                                       wide(from).c_str(), wide(to).c_str(),
                                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
                        },
                        true)) {
        err = last_errno();
        if (err == ENOENT) err = 0;  // renamed already
    }
    if (err != 0) return failure(err, kPathFileAccessError, "renaming to", to);
    return std::nullopt;
}

FileResult sync_directory(const std::string& file) {
    // Windows offers no flush of a directory. Nothing is flushed here: the renames rely on
    // MOVEFILE_WRITE_THROUGH, with which MoveFileExW returns once the rename is on the disk;
    // NTFS journals it, FAT and exFAT promise nothing about the order of two renames should
    // the power fail between them (the README says so).
    if (const int err = injected_fault(FileStep::SyncDirectory, directory_of(file)))
        return failure(err, kDeviceIoError, "flushing the directory of", file);
    return std::nullopt;
}

std::string beside(const std::string& file, const std::string& name) {
    const std::string::size_type slash = file.find_last_of("/\\");
    return slash == std::string::npos ? name : file.substr(0, slash + 1) + name;
}

FileResult link_target(const std::string& name, std::string& target) {
    // Symbolic links need rights most Windows players do not have, and are not followed here:
    // a name is its own target.
    target = name;
    return std::nullopt;
}

FileResult file_sum(const std::string& name, FileSum& sum) {
    Handle file;
    sum = FileSum{};
    if (FileResult err = open_sized(name, false, file, sum.size)) return err;
    if (!file.valid()) return std::nullopt;
    sum.present = true;
    Bytes piece;
    for (std::uint64_t at = 0; at < sum.size; at += piece.size()) {
        piece.assign(std::min<std::uint64_t>(std::size_t{1} << 16, sum.size - at), 0);
        if (FileResult err = read_at(file.get(), name, at, piece)) return err;
        sum.crc = crc32_add(sum.crc, piece.data(), piece.size());
    }
    return std::nullopt;
}

FileResult hard_link(const std::string& existing, const std::string& name) {
    int err = injected_fault(FileStep::Link, name);
    if (err == 0 && !CreateHardLinkW(wide(name).c_str(), wide(existing).c_str(), nullptr)) {
        const DWORD error = GetLastError();
        // FAT and exFAT have no hard links.
        if (error == ERROR_INVALID_FUNCTION || error == ERROR_NOT_SUPPORTED ||
            error == ERROR_TOO_MANY_LINKS)
            return std::nullopt;
        err = errno_of(error);
    }
    if (err != 0) return failure(err, kPathFileAccessError, "linking", name);
    return std::nullopt;
}

FileResult open_lock_file(const std::string& name, LockFile& lock) {
    lock.name = name;
    Handle file;
    const int err = open_file(name, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS, file);
    if (err != 0 && (err != EACCES || open_file(name, GENERIC_READ, OPEN_EXISTING, file) != 0))
        return FileError{kPathFileAccessError, name, err};
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file.get(), &info))
        return FileError{kPathFileAccessError, name, last_errno()};
    lock.identity = {info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
    lock.handle = reinterpret_cast<std::intptr_t>(file.release());
    return std::nullopt;
}

int take_lock(const LockFile& lock, bool& in_use) {
    OVERLAPPED whole = at_offset(0);
    in_use = false;
    if (LockFileEx(reinterpret_cast<HANDLE>(lock.handle),
                   LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD,
                   &whole))
        return 0;
    const DWORD error = GetLastError();
    in_use = error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING;
    return in_use ? 0 : errno_of(error);
}

void close_lock_file(const LockFile& lock) {
    CloseHandle(reinterpret_cast<HANDLE>(lock.handle));
}

FileResult read_range(const std::string& name, std::uint64_t offset, std::size_t length, Bytes& out,
                      bool create) {
    out.assign(length, 0);
    Handle file;
    if (FileResult err = open_for_reading(name, create, file)) return err;
    if (!file.valid()) return std::nullopt;
    return read_at(file.get(), name, offset, out);
}

FileResult file_size(const std::string& name, std::uint64_t& size, bool create) {
    Handle file;
    return open_sized(name, create, file, size);
}

FileResult remove_if_present(const std::string& name) {
    int err = injected_fault(FileStep::Remove, name);
    if (err == 0 && !retried([&] { return DeleteFileW(wide(name).c_str()) != 0; }, true)) {
        err = last_errno();
        if (err == ENOENT) err = 0;
    }
    if (err != 0) return failure(err, kPathFileAccessError, "removing", name);
    return std::nullopt;
}

}  // namespace riddle
