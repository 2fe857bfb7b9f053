// SPDX-License-Identifier: GPL-2.0-or-later
#include "store/files/file_handle.h"

#include <algorithm>
#include <cerrno>

#include "platform/failure.h"
#include "store/files/fault_hook.h"

namespace riddle {

// Runs the system calls on one open file and turns their errno values into numbered failures that
// name it. Both ways of opening go through open_as, which sets the handle and the name that later
// calls use; reads and writes then loop over partial transfers. A full disk, a file grown too
// large or an exceeded quota gives kDiskFull whatever the operation, and any other cause gives the
// number the caller passed.
FileError file_failure(int err, int otherwise, const char* doing, const std::string& name) {
    const bool full = err == ENOSPC || err == EFBIG || err == system_files::kQuotaExceeded;
    return FileError{full ? kDiskFull : otherwise, std::string(doing) + " " + name, err};
}

File::~File() {
    // A failure of this close is lost, so a writer that must know of it calls close() first.
    if (is_open()) system_files::close(handle_);
}

FileResult File::open(const std::string& name, system_files::OpenMode mode, bool missing_ok) {
    return open_as(name, mode, system_files::Links::Follow, missing_ok);
}

FileResult File::open_own(const std::string& name, system_files::OpenMode mode, bool missing_ok) {
    return open_as(name, mode, system_files::Links::Refuse, missing_ok);
}

FileResult File::open_as(const std::string& name, system_files::OpenMode mode,
                         system_files::Links links, bool missing_ok) {
    // release() clears handle_ before the new open, so a fault injected below leaves the File
    // closed, not holding a handle that was already closed.
    if (is_open()) system_files::close(release());
    name_ = name;
    int err = injected_fault(FileStep::Open, name);
    if (err == 0) err = system_files::open(name, mode, links, handle_);
    if (err == 0 || (err == ENOENT && missing_ok)) return std::nullopt;
    return file_failure(err, kPathFileAccessError, "opening", name);
}

FileResult File::read_at(std::uint64_t offset, Bytes& out) const {
    std::size_t done = 0;
    while (done < out.size()) {
        int err = injected_fault(FileStep::Read, name_);
        std::size_t got = 0;
        if (err == 0)
            err = system_files::read_at(handle_, offset + done, out.data() + done,
                                        out.size() - done, got);
        if (err != 0) return file_failure(err, kDeviceIoError, "reading", name_);
        // Zero bytes without an error is the end of the file. Asking for 10 bytes at offset 4 of
        // an 8-byte file gets 4, then 0: the last 6 bytes of `out` keep their old values and the
        // result is still success.
        if (got == 0) break;
        done += got;
    }
    return std::nullopt;
}

FileResult File::write_at(std::uint64_t offset, const std::uint8_t* data,
                          std::size_t length) const {
    std::size_t done = 0;
    while (done < length) {
        int err = injected_fault(FileStep::Write, name_);
        std::size_t put = 0;
        if (err == 0)
            err = system_files::write_at(handle_, offset + done, data + done, length - done, put);
        if (err != 0) return file_failure(err, kDeviceIoError, "writing", name_);
        // After a partial write the loop goes on from there: with 6 of 10 bytes put, the next call
        // writes 4 from data + 6 at offset + 6.
        done += put;
    }
    return std::nullopt;
}

FileResult File::length(std::uint64_t& size) const {
    if (const int err = system_files::file_length(handle_, size))
        return file_failure(err, kDeviceIoError, "reading", name_);
    return std::nullopt;
}

FileResult File::set_length(std::uint64_t size) const {
    if (const int err = system_files::set_length(handle_, size))
        return file_failure(err, kDeviceIoError, "writing", name_);
    return std::nullopt;
}

FileResult File::sync() const {
    int err = injected_fault(FileStep::Sync, name_);
    if (err == 0) err = system_files::sync(handle_);
    if (err != 0) return file_failure(err, kDeviceIoError, "flushing", name_);
    return std::nullopt;
}

FileResult File::sync_data() const {
    int err = injected_fault(FileStep::Sync, name_);
    if (err == 0) err = system_files::sync_data(handle_);
    if (err != 0) return file_failure(err, kDeviceIoError, "flushing", name_);
    return std::nullopt;
}

FileResult File::close() {
    // The handle is given up before the result is known, so even after a failed close the
    // destructor does not close it a second time.
    if (const int err = system_files::close(release()))
        return file_failure(err, kDeviceIoError, "flushing", name_);
    return std::nullopt;
}

}  // namespace riddle
