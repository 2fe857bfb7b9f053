// SPDX-License-Identifier: GPL-2.0-or-later
// lock_directories over the lock files of lock_file.h.
#include <algorithm>
#include <vector>

#include "platform/failure.h"
#include "saves/file_access.h"
#include "saves/lock_file.h"

namespace riddle {

#ifndef __EMSCRIPTEN__
namespace {

// Closes the lock files of `locks` that were not held before (releasing their locks).
void close_new(const std::vector<LockFile>& locks) {
    for (const LockFile& lock : locks)
        if (!lock.held) close_lock_file(lock);
}

}  // namespace
#endif

FileResult lock_directories(const std::vector<std::string>& lock_files, bool& in_use) {
    in_use = false;
#ifndef __EMSCRIPTEN__  // the web page has one tab at a time by the page's own lock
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
        // A lock held already is kept through its own handle: a second one would conflict
        // with it.
        const auto same = [&](const LockFile& other) { return other.identity == lock.identity; };
        const bool repeated = std::any_of(wanted.begin(), wanted.end(), same);
        const auto old = std::find_if(held.begin(), held.end(), same);
        if (repeated || old != held.end()) close_lock_file(lock);
        if (repeated) continue;
        wanted.push_back(old == held.end() ? lock : *old);
    }
    std::sort(wanted.begin(), wanted.end(),
              [](const LockFile& a, const LockFile& b) { return a.identity < b.identity; });
    for (const LockFile& lock : wanted) {
        if (lock.held) continue;
        int err = injected_fault(FileStep::Lock, lock.name);
        if (err == 0) err = take_lock(lock, in_use);
        if (err == 0 && !in_use) continue;
        close_new(wanted);  // the locks taken by this call go, those held before stay
        if (in_use) return std::nullopt;
        return FileError{kPathFileAccessError, lock.name, err};
    }
    for (const LockFile& lock : held) {
        const auto same = [&](const LockFile& other) { return other.handle == lock.handle; };
        if (std::none_of(wanted.begin(), wanted.end(), same)) close_lock_file(lock);
    }
    for (LockFile& lock : wanted) lock.held = true;
    held = std::move(wanted);
#else
    (void)lock_files;
#endif
    return std::nullopt;
}

}  // namespace riddle
