// SPDX-License-Identifier: GPL-2.0-or-later
// Plain system calls, one each, so that a tracer sees every step of the record.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "store/record_io.h"

namespace riddle {

namespace {

std::string directory_of(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A flush the file system does not support is no failure.
int flush_result(int result) {
    return result == 0 || errno == EINVAL || errno == ENOTSUP ? 0 : errno;
}

int sync_directory_of(const std::string& path) {
    const int fd = ::open(directory_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int err = flush_result(::fsync(fd));
    ::close(fd);
    return err;
}

}  // namespace

int write_record_at(const std::string& path, std::uint64_t offset, const std::uint8_t* data,
                    std::size_t length, bool fresh) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | (fresh ? O_TRUNC : 0), 0666);
    if (fd < 0) return errno;
    int err = 0;
    for (std::size_t done = 0; err == 0 && done < length;) {
        const ssize_t put =
            ::pwrite(fd, data + done, length - done, static_cast<off_t>(offset + done));
        if (put < 0 && errno != EINTR) err = errno;
        if (put > 0) done += static_cast<std::size_t>(put);
    }
    if (err == 0) err = flush_result(::fdatasync(fd));
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && fresh) err = sync_directory_of(path);
    return err;
}

int read_record_file(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& out,
                     bool& present) {
    out.assign(limit, 0);
    present = false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        out.clear();
        return errno == ENOENT ? 0 : errno;
    }
    present = true;
    int err = 0;
    std::size_t done = 0;
    while (done < limit) {
        const ssize_t got = ::pread(fd, out.data() + done, limit - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) err = errno;
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    out.resize(done);
    return err;
}

int remove_record_file(const std::string& path) {
    if (::unlink(path.c_str()) != 0) return errno == ENOENT ? 0 : errno;
    return sync_directory_of(path);
}

int move_record_file(const std::string& from, const std::string& to) {
    // A second name first, which fails on a name already taken: nothing is ever replaced.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    if (::unlink(from.c_str()) != 0) return errno;
    return sync_directory_of(to);
}

}  // namespace riddle
