// SPDX-License-Identifier: GPL-2.0-or-later
// The file calls of POSIX systems (Linux, and the web page's file system), one each.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "store/files/system_files.h"

namespace riddle::system_files {

// Each routine makes its system call and hands back 0 or the errno value, read before another call
// can change it. `open` yields the descriptor that the handle routines share until `close`; the
// other routines work on names and keep nothing open afterwards. Reads and writes may move fewer
// bytes than asked, so their counts go back to the caller. A replacement needs `kept_of` on the
// old file before the rename puts the new one in its place, and `give_kept` on the new file's
// handle.
const char* const kSeparators = "/";
const int kQuotaExceeded = EDQUOT;

namespace {

int fd_of(Handle handle) {
    return static_cast<int>(handle);
}

int flags_of(OpenMode mode) {
    switch (mode) {
        case OpenMode::Read:
            return O_RDONLY;
        case OpenMode::ReadCreate:
            return O_RDONLY | O_CREAT;
        case OpenMode::Write:
            return O_WRONLY | O_CREAT | O_TRUNC;
        case OpenMode::Update:
            return O_RDWR | O_CREAT;
    }
    return O_RDONLY;
}

// A flush the file system does not support is no failure.
int flushed(int result) {
    // `errno` means something only after a failed call, so `result` is tested first and nothing
    // may run between the flush and this line.
    return result == 0 || errno == EINVAL || errno == ENOTSUP ? 0 : errno;
}

}  // namespace

int open(const std::string& name, OpenMode mode, Links links, Handle& handle) {
    handle = kNoHandle;
    // A FIFO, device or socket of the name is refused before it is opened; O_NONBLOCK (which
    // regular files ignore) keeps the open from blocking should one take the name in between.
    // O_NOFOLLOW refuses a link that takes the name in between too, with ELOOP.
    const bool refuse = links == Links::Refuse;
    struct stat info {};
    // A missing name fails here and goes on to `::open`, which creates it or reports ENOENT
    // according to `mode`.
    if ((refuse ? ::lstat(name.c_str(), &info) : ::stat(name.c_str(), &info)) == 0) {
        if (S_ISLNK(info.st_mode)) return ELOOP;
        if (!S_ISREG(info.st_mode)) return EINVAL;
    }
    const int flags = flags_of(mode) | O_CLOEXEC | O_NONBLOCK | (refuse ? O_NOFOLLOW : 0);
    const int fd = ::open(name.c_str(), flags, 0666);
    if (fd < 0) return errno;
    // The descriptor itself is checked again, since the name may have changed hands after the
    // first look; on refusal `handle` stays `kNoHandle`.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return EINVAL;
    }
    handle = fd;
    return 0;
}

int close(Handle handle) {
    return ::close(fd_of(handle)) == 0 ? 0 : errno;
}

int read_at(Handle handle, std::uint64_t offset, std::uint8_t* data, std::size_t length,
            std::size_t& got) {
    for (;;) {
        // `pread` takes its own offset and leaves the descriptor's position alone, so calls need
        // no seek and no set order. A signal that interrupts it before any byte is read only
        // repeats it.
        const ssize_t read = ::pread(fd_of(handle), data, length, static_cast<off_t>(offset));
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return errno;
        got = static_cast<std::size_t>(read);
        return 0;
    }
}

int write_at(Handle handle, std::uint64_t offset, const std::uint8_t* data, std::size_t length,
             std::size_t& put) {
    for (;;) {
        const ssize_t written = ::pwrite(fd_of(handle), data, length, static_cast<off_t>(offset));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        put = static_cast<std::size_t>(written);
        return 0;
    }
}

int file_length(Handle handle, std::uint64_t& length) {
    struct stat info {};
    if (::fstat(fd_of(handle), &info) != 0) return errno;
    length = static_cast<std::uint64_t>(info.st_size);
    return 0;
}

int set_length(Handle handle, std::uint64_t length) {
    // Growing the file adds a stretch that reads as zeros, which is how a copy that skipped a
    // trailing hole still gets its full length.
    return ::ftruncate(fd_of(handle), static_cast<off_t>(length)) == 0 ? 0 : errno;
}

int sync(Handle handle) {
    return flushed(::fsync(fd_of(handle)));
}

int sync_data(Handle handle) {
    return flushed(::fdatasync(fd_of(handle)));
}

int rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int remove(const std::string& name) {
    return ::unlink(name.c_str()) == 0 ? 0 : errno;
}

int entry_of(const std::string& name, Entry& entry) {
    struct stat info {};
    entry = Entry::Missing;
    // Other failures also leave `entry` at `Missing`, so the result must be checked before `entry`
    // is used.
    if (::lstat(name.c_str(), &info) != 0) return errno == ENOENT ? 0 : errno;
    entry = S_ISLNK(info.st_mode) ? Entry::Link : Entry::Other;
    return 0;
}

int link(const std::string& existing, const std::string& name) {
    if (::link(existing.c_str(), name.c_str()) == 0) return 0;
    const int err = errno;
    // A result of 0 therefore does not prove that `name` now exists. A name already taken (EEXIST)
    // is still a failure.
    return err == EPERM || err == EOPNOTSUPP || err == EXDEV || err == EMLINK ? 0 : err;
}

int list_directory(const std::string& directory, std::vector<std::string>& names) {
    names.clear();
    DIR* const listing = ::opendir(directory.c_str());
    if (listing == nullptr) return errno;
    // `readdir` returns null both at the end and on failure; only an `errno` cleared before each
    // call tells them apart.
    errno = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
        errno = 0;
    }
    const int err = errno;
    ::closedir(listing);
    return err;
}

int sync_directory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    // A directory's descriptor goes through the same flush as a file's, so a file system that
    // cannot flush directories counts as success here too.
    const int err = sync(fd);
    ::close(fd);
    return err;
}

int resolve_links(const std::string& name, std::string& target) {
    target = name;
    // As many links as the system follows when it opens a file.
    for (int links = 0; links < 40; ++links) {
        struct stat info {};
        // A link to a missing file ends the walk with success: `target` is then the name to
        // create.
        if (::lstat(target.c_str(), &info) != 0) return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(info.st_mode)) return 0;
        // The extra byte shows a link that grew after `lstat`: a completely filled buffer may be
        // cut short, and gives EIO.
        std::string pointed(static_cast<std::size_t>(info.st_size) + 1, '\0');
        const ssize_t length = ::readlink(target.c_str(), pointed.data(), pointed.size());
        if (length < 0) return errno;
        if (static_cast<std::size_t>(length) >= pointed.size()) return EIO;
        pointed.resize(static_cast<std::size_t>(length));
        const std::string::size_type slash = target.rfind('/');
        // A relative link counts from the directory that holds it: `saves/a` pointing to `b/c`
        // becomes `saves/b/c`. An absolute one replaces the whole path.
        if (pointed.front() == '/' || slash == std::string::npos) {
            target = pointed;
        } else {
            target.resize(slash + 1);
            target += pointed;
        }
    }
    return ELOOP;
}

int full_path(const std::string& name, std::string& path) {
    const std::string::size_type slash = name.rfind('/');
    const std::string directory = slash == std::string::npos ? "."
                                  : slash == 0               ? "/"
                                                             : name.substr(0, slash);
    char real[PATH_MAX];
    // The directory must exist, while the file itself need not.
    if (::realpath(directory.c_str(), real) == nullptr) return errno;
    const std::string base(real);
    // For a bare name `slash` is `npos`, and `npos + 1` wraps to 0, so the whole name is kept. The
    // test for "/" avoids a doubled slash: `/a` stays `/a`.
    path = (base == "/" ? base : base + "/") + name.substr(slash + 1);
    return 0;
}

int kept_of(const std::string& file, Keep& keep) {
    keep = Keep{};
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return 0;
    keep.exists = true;
    // A file on a read-only file system is not one made read-only: that is the system's refusal.
    const bool writable = ::access(file.c_str(), W_OK) == 0;
    if (!writable && errno == EROFS) return EROFS;
    // The mode bits are tested as well because `access` lets a privileged user write even to a
    // file of mode 0444.
    keep.read_only = (info.st_mode & 0222) == 0 || !writable;
    keep.mode = info.st_mode & 07777;
    return 0;
}

int give_kept(Handle handle, const Keep& keep) {
    if (!keep.exists) return 0;
    // `fchmod` ignores the umask that trimmed the mode when the file was created, so the old
    // permissions are restored exactly.
    return ::fchmod(fd_of(handle), static_cast<mode_t>(keep.mode)) == 0 ? 0 : errno;
}

}  // namespace riddle::system_files
