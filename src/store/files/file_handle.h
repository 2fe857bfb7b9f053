// SPDX-License-Identifier: GPL-2.0-or-later
// An open file of the store and the operations on it, written once over system_files.h: reads
// and writes at an offset (whole, however many calls they take), its length, and its flushes.
// Each system call asks the fault hook first. Failures come back as the failure report's error
// numbers, naming the file.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "store/file_error.h"
#include "store/files/system_files.h"

namespace riddle {

// The failure of `doing` on `name` (errno value `err`), numbered `otherwise` unless the disk
// or the quota is full.
FileError file_failure(int err, int otherwise, const char* doing, const std::string& name);

// An open file, closed when it goes out of scope.
class File {
  public:
    File() = default;
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Opens `name` (only a regular file). A missing file opened without creating it is no
    // failure with `missing_ok`: the File stays closed (is_open() false).
    FileResult open(const std::string& name, system_files::OpenMode mode, bool missing_ok = false);
    // The same for a name the game gives its own files: a link under it is never followed but
    // refused (ELOOP, "opening NAME"), whether the file is created or not.
    FileResult open_own(const std::string& name, system_files::OpenMode mode,
                        bool missing_ok = false);
    bool is_open() const { return handle_ != system_files::kNoHandle; }
    system_files::Handle handle() const { return handle_; }
    const std::string& name() const { return name_; }

    // Up to out.size() bytes from `offset`; what lies past the end of the file stays as it is.
    FileResult read_at(std::uint64_t offset, Bytes& out) const;
    // `length` bytes from `data` at `offset`; the rest of the file is left as it is.
    FileResult write_at(std::uint64_t offset, const std::uint8_t* data, std::size_t length) const;
    FileResult length(std::uint64_t& size) const;
    FileResult set_length(std::uint64_t size) const;
    // fsync: the data and the metadata.
    FileResult sync() const;
    // fdatasync: the data and what reading it back needs.
    FileResult sync_data() const;
    // Closes now: a failed close can lose written data, so it is reported.
    FileResult close();
    // Gives up the handle without closing it.
    system_files::Handle release() { return std::exchange(handle_, system_files::kNoHandle); }

  private:
    FileResult open_as(const std::string& name, system_files::OpenMode mode,
                       system_files::Links links, bool missing_ok);

    system_files::Handle handle_ = system_files::kNoHandle;
    std::string name_;
};

}  // namespace riddle
