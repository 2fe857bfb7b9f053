// SPDX-License-Identifier: GPL-2.0-or-later
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/failure.h"
#include "store/checksum.h"
#include "saves/file_access.h"
#include "saves/lock_file.h"

namespace riddle {

namespace {

FileError failure(int err, int otherwise, const char* doing, const std::string& name) {
    const bool full = err == ENOSPC || err == EDQUOT || err == EFBIG;
    return FileError{full ? kDiskFull : otherwise, std::string(doing) + " " + name, err};
}

// A file descriptor closed when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Gives up the descriptor without closing it.
    int release() { return std::exchange(fd_, -1); }
    // Closes now and reports whether the close succeeded.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

// The failure of a name taken by something that is not a regular file.
constexpr int kNotRegular = EINVAL;

// Returns 0 or the errno value of the failure. Only a regular file (or a missing one, with
// O_CREAT) is opened: a FIFO, device or socket of that name is refused without opening it, and
// the open does not block should one take the name in between (with O_NONBLOCK, which regular
// files ignore).
int open_file(const std::string& name, int flags, int& fd) {
    fd = -1;
    const int err = injected_fault(FileStep::Open, name);
    if (err != 0) return err;
    struct stat info {};
    if (::stat(name.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return kNotRegular;
    fd = ::open(name.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return errno;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        fd = -1;
        return kNotRegular;
    }
    return 0;
}

// Reads up to out.size() bytes from `offset`; what lies past the end of the file stays as it is.
FileResult read_at(int fd, const std::string& name, std::uint64_t offset, Bytes& out) {
    std::size_t done = 0;
    while (done < out.size()) {
        int err = injected_fault(FileStep::Read, name);
        ssize_t got = -1;
        if (err == 0) {
            got = ::pread(fd, out.data() + done, out.size() - done,
                          static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) err = errno;
        }
        if (err != 0) return failure(err, kDeviceIoError, "reading", name);
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return std::nullopt;
}

// Opens for reading; `fd` stays -1 when the file is missing and may stay so.
FileResult open_for_reading(const std::string& name, bool create, int& fd) {
    const int err = open_file(name, O_RDONLY | (create ? O_CREAT : 0), fd);
    if (err == 0 || (err == ENOENT && !create)) return std::nullopt;
    return failure(err, kPathFileAccessError, "opening", name);
}

// Opens for reading as open_for_reading does and takes the file's size (0 when it is missing).
FileResult open_sized(const std::string& name, bool create, int& fd, std::uint64_t& size) {
    size = 0;
    if (FileResult err = open_for_reading(name, create, fd)) return err;
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int err = errno;
        ::close(fd);
        fd = -1;
        return failure(err, kDeviceIoError, "reading", name);
    }
    size = static_cast<std::uint64_t>(info.st_size);
    return std::nullopt;
}

// A flush the file system does not support is no failure.
bool synced(int fd) {
    return ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
}

// Writes `length` bytes from `data` at `offset`.
int write_at(int fd, const std::string& name, const std::uint8_t* data, std::size_t length,
             std::uint64_t offset) {
    std::size_t done = 0;
    while (done < length) {
        int err = injected_fault(FileStep::Write, name);
        if (err == 0) {
            const ssize_t put =
                ::pwrite(fd, data + done, length - done, static_cast<off_t>(offset + done));
            if (put < 0 && errno == EINTR) continue;
            if (put < 0) err = errno;
            if (put >= 0) done += static_cast<std::size_t>(put);
        }
        if (err != 0) return err;
    }
    return 0;
}

// The next stretch [data, hole) of `fd` at or after `at` that holds data (ENXIO: none). Where
// the system cannot find holes (the web page's file system), the rest of the file.
int next_data([[maybe_unused]] int fd, std::uint64_t at, [[maybe_unused]] std::uint64_t size,
              off_t& data, off_t& hole) {
#if defined(SEEK_DATA) && defined(SEEK_HOLE)
    data = ::lseek(fd, static_cast<off_t>(at), SEEK_DATA);
    if (data < 0) return errno;
    hole = ::lseek(fd, data, SEEK_HOLE);
    return hole < 0 ? errno : 0;
#else
    data = static_cast<off_t>(at);
    hole = static_cast<off_t>(size);
    return 0;
#endif
}

// Copies what `source` holds in [tail.from, tail.end) to `fd` (the stage) from byte tail.to on,
// in pieces of bounded size; holes stay holes, so a sparse file costs only what it stores.
FileResult copy_tail(int fd, const std::string& stage, const std::string& source,
                     const TailCopy& tail) {
    int raw = -1;
    std::uint64_t size = 0;
    if (FileResult err = open_sized(source, false, raw, size)) return err;
    Descriptor in(raw);
    const std::uint64_t end = std::min(size, tail.end);
    if (end <= tail.from) return std::nullopt;
    Bytes piece;
    for (std::uint64_t at = tail.from; at < end;) {
        off_t data = 0, hole = 0;
        if (const int err = next_data(in.get(), at, size, data, hole)) {
            if (err == ENXIO) break;  // only a hole is left
            return failure(err, kDeviceIoError, "reading", source);
        }
        const std::uint64_t stop = std::min(static_cast<std::uint64_t>(hole), end);
        for (at = static_cast<std::uint64_t>(data); at < stop;) {
            piece.assign(std::min<std::uint64_t>(std::size_t{1} << 16, stop - at), 0);
            if (FileResult err = read_at(in.get(), source, at, piece)) return err;
            if (const int err =
                    write_at(fd, stage, piece.data(), piece.size(), at - tail.from + tail.to))
                return failure(err, kDeviceIoError, "writing", stage);
            at += piece.size();
        }
    }
    if (::ftruncate(fd, static_cast<off_t>(end - tail.from + tail.to)) != 0)
        return failure(errno, kDeviceIoError, "writing", stage);
    return std::nullopt;
}

}  // namespace

FileResult write_stage(const std::string& stage, const Bytes& bytes, const std::string& file,
                       std::optional<TailCopy> tail) {
    // The new file keeps the old one's permissions; a file made read-only is not replaced.
    struct stat old {};
    const bool replacing = ::stat(file.c_str(), &old) == 0;
    if (replacing && ((old.st_mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0))
        return failure(EACCES, kPathFileAccessError, "replacing the read-only file", file);
    int raw = -1;
    if (const int err = open_file(stage, O_WRONLY | O_CREAT | O_TRUNC, raw)) {
        return failure(err, kPathFileAccessError, "opening", stage);
    }
    Descriptor fd(raw);
    if (replacing && ::fchmod(fd.get(), old.st_mode & 07777) != 0)
        return failure(errno, kPathFileAccessError, "opening", stage);
    if (const int err = write_at(fd.get(), stage, bytes.data(), bytes.size(), 0))
        return failure(err, kDeviceIoError, "writing", stage);
    if (tail) {
        if (FileResult err = copy_tail(fd.get(), stage, file, *tail)) return err;
    }
    int err = injected_fault(FileStep::Sync, stage);
    if (err == 0 && !synced(fd.get())) err = errno;
    if (err == 0 && !fd.close()) err = errno;
    if (err != 0) return failure(err, kDeviceIoError, "flushing", stage);
    return std::nullopt;
}

FileResult rename_if_present(const std::string& from, const std::string& to) {
    int err = injected_fault(FileStep::Rename, to);
    if (err == 0 && ::rename(from.c_str(), to.c_str()) != 0 && errno != ENOENT) err = errno;
    if (err != 0) return failure(err, kPathFileAccessError, "renaming to", to);
    return std::nullopt;
}

FileResult sync_directory(const std::string& file) {
    const std::string::size_type slash = file.rfind('/');
    const std::string directory = slash == std::string::npos ? "."
                                  : slash == 0               ? "/"
                                                             : file.substr(0, slash);
    int err = injected_fault(FileStep::SyncDirectory, directory);
    if (err == 0) {
        const int raw = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (raw < 0) {
            err = errno;
        } else {
            Descriptor fd(raw);
            if (!synced(fd.get())) err = errno;
        }
    }
    if (err != 0) return failure(err, kDeviceIoError, "flushing the directory of", file);
    return std::nullopt;
}

std::string beside(const std::string& file, const std::string& name) {
    const std::string::size_type slash = file.rfind('/');
    return slash == std::string::npos ? name : file.substr(0, slash + 1) + name;
}

FileResult link_target(const std::string& name, std::string& target) {
    target = name;
    // As many links as the system follows when it opens a file.
    for (int links = 0; links < 40; ++links) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0) {
            if (errno == ENOENT) return std::nullopt;
            return failure(errno, kPathFileAccessError, "opening", name);
        }
        if (!S_ISLNK(info.st_mode)) return std::nullopt;
        std::string link(static_cast<std::size_t>(info.st_size) + 1, '\0');
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        if (length < 0 || static_cast<std::size_t>(length) >= link.size())
            return failure(length < 0 ? errno : EIO, kPathFileAccessError, "opening", name);
        link.resize(static_cast<std::size_t>(length));
        target = link.front() == '/' ? link : beside(target, link);
    }
    return failure(ELOOP, kPathFileAccessError, "opening", name);
}

FileResult file_sum(const std::string& name, FileSum& sum) {
    int raw = -1;
    sum = FileSum{};
    if (FileResult err = open_sized(name, false, raw, sum.size)) return err;
    if (raw < 0) return std::nullopt;
    Descriptor in(raw);
    sum.present = true;
    // The stretches that hold data are read, the holes between them summed as zeros.
    Bytes piece;
    std::uint64_t at = 0;
    while (at < sum.size) {
        off_t data = 0, hole = 0;
        if (const int err = next_data(in.get(), at, sum.size, data, hole)) {
            if (err == ENXIO) break;  // only a hole is left
            return failure(err, kDeviceIoError, "reading", name);
        }
        const std::uint64_t stop = std::min(static_cast<std::uint64_t>(hole), sum.size);
        sum.crc = crc32_add_zeros(sum.crc, static_cast<std::uint64_t>(data) - at);
        for (at = static_cast<std::uint64_t>(data); at < stop; at += piece.size()) {
            piece.assign(std::min<std::uint64_t>(std::size_t{1} << 16, stop - at), 0);
            if (FileResult err = read_at(in.get(), name, at, piece)) return err;
            sum.crc = crc32_add(sum.crc, piece.data(), piece.size());
        }
    }
    sum.crc = crc32_add_zeros(sum.crc, sum.size - std::min(at, sum.size));
    return std::nullopt;
}

FileResult hard_link(const std::string& existing, const std::string& name) {
    int err = injected_fault(FileStep::Link, name);
    if (err == 0 && ::link(existing.c_str(), name.c_str()) != 0) err = errno;
    if (err == EPERM || err == EOPNOTSUPP || err == EXDEV || err == EMLINK) return std::nullopt;
    if (err != 0) return failure(err, kPathFileAccessError, "linking", name);
    return std::nullopt;
}

#ifndef __EMSCRIPTEN__  // the web page locks nothing (directory_locks.cpp)
FileResult open_lock_file(const std::string& name, LockFile& lock) {
    lock.name = name;
    int fd = -1;
    const int err = open_file(name, O_RDWR | O_CREAT, fd);
    if (err != 0 &&
        ((err != EACCES && err != EPERM && err != EROFS) || open_file(name, O_RDONLY, fd) != 0))
        return FileError{kPathFileAccessError, name, err};
    Descriptor file(fd);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return FileError{kPathFileAccessError, name, errno};
    lock.identity = {static_cast<std::uint64_t>(info.st_dev),
                     static_cast<std::uint64_t>(info.st_ino), 0};
    lock.handle = file.release();
    return std::nullopt;
}

int take_lock(const LockFile& lock, bool& in_use) {
    in_use = false;
    if (::flock(static_cast<int>(lock.handle), LOCK_EX | LOCK_NB) == 0) return 0;
    in_use = errno == EWOULDBLOCK;
    return in_use ? 0 : errno;
}

void close_lock_file(const LockFile& lock) {
    ::close(static_cast<int>(lock.handle));
}
#endif

FileResult read_range(const std::string& name, std::uint64_t offset, std::size_t length, Bytes& out,
                      bool create) {
    out.assign(length, 0);
    int raw = -1;
    if (FileResult err = open_for_reading(name, create, raw)) return err;
    if (raw < 0) return std::nullopt;
    Descriptor fd(raw);
    return read_at(fd.get(), name, offset, out);
}

FileResult file_size(const std::string& name, std::uint64_t& size, bool create) {
    int raw = -1;
    FileResult err = open_sized(name, create, raw, size);
    const Descriptor fd(raw);
    return err;
}

FileResult remove_if_present(const std::string& name) {
    int err = injected_fault(FileStep::Remove, name);
    if (err == 0 && ::unlink(name.c_str()) != 0 && errno != ENOENT) err = errno;
    if (err != 0) return failure(err, kPathFileAccessError, "removing", name);
    return std::nullopt;
}

}  // namespace riddle
