// SPDX-License-Identifier: GPL-2.0-or-later
// lock_directories over the lock files' calls of system_files.h (Linux, Windows).
#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/failure.h"
#include "store/files/fault_hook.h"
#include "store/files/file_access.h"
#include "store/files/file_handle.h"

namespace riddle {

namespace {

// An open lock file: the identity that orders the locks (the same for every name of one file),
// the system's handle, the name it was opened by, and whether it was locked before.
struct LockFile {
    system_files::Identity identity{};
    system_files::Handle handle = system_files::kNoHandle;
    std::string name;
    bool held = false;
};

// Opens the lock file for writing, creating it, or else for reading only: the lock works
// through either. On a read-only file system that holds no lock file none is needed, as no
// program can write there: the handle stays kNoHandle. The game makes no links, so a link
// under the lock's name is a stray: it goes, never what it points at. A failure names the file
// in `where`.
FileResult open_lock_file(const std::string& name, LockFile& lock) {
    lock.name = name;
    File file;
    if (FileResult err = remove_stray_link(name)) return err;
    if (FileResult err = file.open_own(name, system_files::OpenMode::Update)) {
        const int cause = err->cause;
        system_files::Entry entry = system_files::Entry::Other;
        if (cause == EROFS && !look_up(name, entry) && entry == system_files::Entry::Missing)
            return std::nullopt;
        if ((cause != EACCES && cause != EPERM && cause != EROFS) ||
            file.open_own(name, system_files::OpenMode::Read))
            return FileError{kPathFileAccessError, name, cause};
    }
    if (const int err = system_files::identity_of(file.handle(), lock.identity))
        return FileError{kPathFileAccessError, name, err};
    lock.handle = file.release();
    return std::nullopt;
}

// Closes the lock files of `locks` that were not held before (releasing their locks).
void close_new(const std::vector<LockFile>& locks) {
    for (const LockFile& lock : locks)
        if (!lock.held) system_files::close(lock.handle);
}

}  // namespace

FileResult lock_directories(const std::vector<std::string>& lock_files, bool& in_use) {
    in_use = false;
    // The locks held, kept open for the program's life: the system releases them when the
    // program ends, however it ends.
    static std::vector<LockFile> held;
    std::vector<LockFile> wanted;
    for (const std::string& name : lock_files) {
        LockFile lock;
        if (FileResult err = open_lock_file(name, lock)) {
            close_new(wanted);
            return err;
        }
        if (lock.handle == system_files::kNoHandle) continue;
        // A lock held already is kept through its own handle: a second one would conflict
        // with it.
        const auto same = [&](const LockFile& other) { return other.identity == lock.identity; };
        const bool repeated = std::any_of(wanted.begin(), wanted.end(), same);
        const auto old = std::find_if(held.begin(), held.end(), same);
        if (repeated || old != held.end()) system_files::close(lock.handle);
        if (repeated) continue;
        wanted.push_back(old == held.end() ? lock : *old);
    }
    std::sort(wanted.begin(), wanted.end(),
              [](const LockFile& a, const LockFile& b) { return a.identity < b.identity; });
    for (const LockFile& lock : wanted) {
        if (lock.held) continue;
        int err = injected_fault(FileStep::Lock, lock.name);
        if (err == 0) err = system_files::try_lock(lock.handle, in_use);
        if (err == 0 && !in_use) continue;
        close_new(wanted);  // the locks taken by this call go, those held before stay
        if (in_use) return std::nullopt;
        return FileError{kPathFileAccessError, lock.name, err};
    }
    for (const LockFile& lock : held) {
        const auto same = [&](const LockFile& other) { return other.handle == lock.handle; };
        if (std::none_of(wanted.begin(), wanted.end(), same)) system_files::close(lock.handle);
    }
    for (LockFile& lock : wanted) lock.held = true;
    held = std::move(wanted);
    return std::nullopt;
}

}  // namespace riddle
