#include <windows.h>

#include <algorithm>
#include <cerrno>

#include "platform/failure.h"
#include "saves/file_access.h"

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
    return FileError{full ? kDiskFull : otherwise, std::string(doing) + " " + name};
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
    // Closes now and reports whether the close succeeded.
    bool close() {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return CloseHandle(handle) != 0;
    }

  private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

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
    out.reset(CreateFileW(path.c_str(), access,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!out.valid()) return last_errno();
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

// Copies what `source` holds from byte `from` on to the same place in `file` (the stage), in
// pieces of bounded size, and gives the stage the source's size.
FileResult copy_tail(HANDLE file, const std::string& stage, const std::string& source,
                     std::uint64_t from) {
    Handle in;
    std::uint64_t size = 0;
    if (FileResult err = open_sized(source, false, in, size)) return err;
    if (size <= from) return std::nullopt;
    Bytes piece;
    for (std::uint64_t at = from; at < size; at += piece.size()) {
        piece.assign(std::min<std::uint64_t>(std::size_t{1} << 16, size - at), 0);
        if (FileResult err = read_at(in.get(), source, at, piece)) return err;
        if (const int err = write_at(file, stage, piece.data(), piece.size(), at))
            return failure(err, kDeviceIoError, "writing", stage);
    }
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
    if (!SetFileInformationByHandle(file, FileEndOfFileInfo, &end, sizeof end))
        return failure(last_errno(), kDeviceIoError, "writing", stage);
    return std::nullopt;
}

}  // namespace

FileResult write_stage(const std::string& stage, const Bytes& bytes, const std::string& file,
                       std::optional<std::uint64_t> tail) {
    Handle out;
    if (const int err = open_file(stage, GENERIC_WRITE, CREATE_ALWAYS, out))
        return failure(err, kPathFileAccessError, "opening", stage);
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

FileResult rename_file(const std::string& from, const std::string& to) {
    int err = injected_fault(FileStep::Rename, to);
    // Written through: the rename is on the disk when this returns.
    if (err == 0 && !MoveFileExW(wide(from).c_str(), wide(to).c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        err = last_errno();
    if (err != 0) return failure(err, kPathFileAccessError, "renaming to", to);
    return std::nullopt;
}

FileResult sync_directory() {
    // Windows has no flush of a directory: each rename was written through already.
    if (const int err = injected_fault(FileStep::SyncDirectory, "."))
        return failure(err, kDeviceIoError, "flushing", "the working directory");
    return std::nullopt;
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
    if (err == 0 && !DeleteFileW(wide(name).c_str())) {
        err = last_errno();
        if (err == ENOENT) err = 0;
    }
    if (err != 0) return failure(err, kPathFileAccessError, "removing", name);
    return std::nullopt;
}

}  // namespace riddle
