// SPDX-License-Identifier: GPL-2.0-or-later
// Writing files by name: stages, renames, removals, second names and directory flushes.
#include <algorithm>
#include <cerrno>

#include "platform/failure.h"
#include "store/files/fault_hook.h"
#include "store/files/file_access.h"
#include "store/files/file_handle.h"
#include "store/files/file_names.h"

namespace riddle {

using system_files::OpenMode;

namespace {

// Copies what `source` holds in [tail.from, tail.end) to `stage` from byte tail.to on, in
// pieces of bounded size, and ends the stage where the copied bytes end; holes stay holes, so a
// sparse file costs only what it stores.
FileResult copy_tail(const File& stage, const std::string& source, const TailCopy& tail) {
    File in;
    if (FileResult err = in.open(source, OpenMode::Read, true)) return err;
    std::uint64_t size = 0;
    if (in.is_open()) {
        if (FileResult err = in.length(size)) return err;
    }
    const std::uint64_t end = std::min(size, tail.end);
    if (end <= tail.from) return std::nullopt;
    Bytes piece;
    for (std::uint64_t at = tail.from; at < end;) {
        std::uint64_t data = 0, hole = 0;
        if (const int err = system_files::next_data(in.handle(), at, size, data, hole)) {
            if (err == ENXIO) break;  // only a hole is left
            return file_failure(err, kDeviceIoError, "reading", source);
        }
        const std::uint64_t stop = std::min(hole, end);
        for (at = data; at < stop; at += piece.size()) {
            piece.assign(std::min<std::uint64_t>(std::size_t{1} << 16, stop - at), 0);
            if (FileResult err = in.read_at(at, piece)) return err;
            if (FileResult err =
                    stage.write_at(at - tail.from + tail.to, piece.data(), piece.size()))
                return err;
        }
    }
    return stage.set_length(end - tail.from + tail.to);
}

}  // namespace

FileResult write_stage(const std::string& stage, const Bytes& bytes, const std::string& file,
                       std::optional<TailCopy> tail) {
    if (FileResult err = remove_stray_link(stage)) return err;
    // The new file keeps the old one's permissions; a file made read-only is not replaced.
    system_files::Keep keep;
    if (const int err = system_files::kept_of(file, keep))
        return file_failure(err, kPathFileAccessError, "opening", file);
    if (keep.read_only)
        return file_failure(EACCES, kPathFileAccessError, "replacing the read-only file", file);
    File out;
    if (FileResult err = out.open_own(stage, OpenMode::Write)) return err;
    if (const int err = system_files::give_kept(out.handle(), keep))
        return file_failure(err, kPathFileAccessError, "opening", stage);
    if (FileResult err = out.write_at(0, bytes.data(), bytes.size())) return err;
    if (tail) {
        if (FileResult err = copy_tail(out, file, *tail)) return err;
    }
    if (FileResult err = out.sync()) return err;
    return out.close();
}

FileResult rename_if_present(const std::string& from, const std::string& to) {
    int err = injected_fault(FileStep::Rename, to);
    if (err == 0) err = system_files::rename(from, to);
    if (err != 0 && err != ENOENT)
        return file_failure(err, kPathFileAccessError, "renaming to", to);
    return std::nullopt;
}

FileResult remove_if_present(const std::string& name) {
    int err = injected_fault(FileStep::Remove, name);
    if (err == 0) err = system_files::remove(name);
    if (err == 0 || err == ENOENT) return std::nullopt;
    // A read-only file system refuses to remove even a name it does not hold (EROFS, or EACCES).
    system_files::Entry entry = system_files::Entry::Other;
    if (system_files::entry_of(name, entry) == 0 && entry == system_files::Entry::Missing)
        return std::nullopt;
    return file_failure(err, kPathFileAccessError, "removing", name);
}

FileResult remove_stray_link(const std::string& name) {
    system_files::Entry entry = system_files::Entry::Missing;
    if (FileResult err = look_up(name, entry)) return err;
    return entry == system_files::Entry::Link ? remove_if_present(name) : std::nullopt;
}

FileResult sync_directory(const std::string& file) {
    const std::string directory = directory_of(file);
    int err = injected_fault(FileStep::SyncDirectory, directory);
    if (err == 0) err = system_files::sync_directory(directory);
    if (err != 0) return file_failure(err, kDeviceIoError, "flushing the directory of", file);
    return std::nullopt;
}

FileResult hard_link(const std::string& existing, const std::string& name) {
    int err = injected_fault(FileStep::Link, name);
    if (err == 0) err = system_files::link(existing, name);
    if (err != 0) return file_failure(err, kPathFileAccessError, "linking", name);
    return std::nullopt;
}

}  // namespace riddle
