// SPDX-License-Identifier: GPL-2.0-or-later
// Reading files by name: ranges, sizes and sums.
#include <algorithm>
#include <cerrno>

#include "platform/failure.h"
#include "store/files/checksum.h"
#include "store/files/file_access.h"
#include "store/files/file_handle.h"

namespace riddle {

using system_files::OpenMode;

namespace {

// Opens for reading, created empty with `create`; `file` stays closed when the file is missing
// and may stay so.
FileResult open_for_reading(const std::string& name, bool create, File& file) {
    return file.open(name, create ? OpenMode::ReadCreate : OpenMode::Read, !create);
}

// Sums the open `file` (named `name`), or a missing one.
FileResult sum_of(const File& file, const std::string& name, FileSum& sum) {
    sum = FileSum{};
    if (!file.is_open()) return std::nullopt;
    if (FileResult err = file.length(sum.size)) return err;
    sum.present = true;
    // The stretches that hold data are read, the holes between them summed as zeros.
    Bytes piece;
    std::uint64_t at = 0;
    while (at < sum.size) {
        std::uint64_t data = 0, hole = 0;
        if (const int err = system_files::next_data(file.handle(), at, sum.size, data, hole)) {
            if (err == ENXIO) break;  // only a hole is left
            return file_failure(err, kDeviceIoError, "reading", name);
        }
        const std::uint64_t stop = std::min(hole, sum.size);
        sum.crc = crc32_add_zeros(sum.crc, data - at);
        for (at = data; at < stop; at += piece.size()) {
            piece.assign(std::min<std::uint64_t>(std::size_t{1} << 16, stop - at), 0);
            if (FileResult err = file.read_at(at, piece)) return err;
            sum.crc = crc32_add(sum.crc, piece.data(), piece.size());
        }
    }
    sum.crc = crc32_add_zeros(sum.crc, sum.size - std::min(at, sum.size));
    return std::nullopt;
}

// Opens a file the game names itself for reading, a stray link under its name removed first.
FileResult open_own_for_reading(const std::string& name, File& file) {
    if (FileResult err = remove_stray_link(name)) return err;
    return file.open_own(name, OpenMode::Read, true);
}

}  // namespace

FileResult read_range(const std::string& name, std::uint64_t offset, std::size_t length, Bytes& out,
                      bool create) {
    out.assign(length, 0);
    File file;
    if (FileResult err = open_for_reading(name, create, file)) return err;
    if (!file.is_open()) return std::nullopt;
    return file.read_at(offset, out);
}

FileResult file_size(const std::string& name, std::uint64_t& size, bool create) {
    size = 0;
    File file;
    if (FileResult err = open_for_reading(name, create, file)) return err;
    if (!file.is_open()) return std::nullopt;
    return file.length(size);
}

FileResult file_sum(const std::string& name, FileSum& sum) {
    File file;
    if (FileResult err = open_for_reading(name, false, file)) return err;
    return sum_of(file, name, sum);
}

FileResult own_file_sum(const std::string& name, FileSum& sum) {
    File file;
    if (FileResult err = open_own_for_reading(name, file)) return err;
    return sum_of(file, name, sum);
}

FileResult read_own_file(const std::string& name, std::uint64_t longest, Bytes& bytes,
                         std::uint64_t& size) {
    bytes.clear();
    size = 0;
    File file;
    if (FileResult err = open_own_for_reading(name, file)) return err;
    if (!file.is_open()) return std::nullopt;
    if (FileResult err = file.length(size)) return err;
    if (size > longest) return std::nullopt;
    bytes.assign(static_cast<std::size_t>(size), 0);
    return file.read_at(0, bytes);
}

}  // namespace riddle
