// SPDX-License-Identifier: GPL-2.0-or-later
// The settings file on POSIX systems: in the XDG configuration directory, written through a
// private temporary file that is flushed and renamed over the old one.
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/settings/settings.h"

namespace riddle {

namespace {

bool is_absolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

// Writes all of `text` to `fd` and flushes it to the disk.
bool write_all(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return fsync(fd) == 0;
}

}  // namespace

std::filesystem::path settings_file_path() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (is_absolute(config)) return std::filesystem::path(config) / "twisting-riddle/settings";
    const char* home = std::getenv("HOME");
    if (!is_absolute(home)) {
        const passwd* entry = getpwuid(getuid());
        home = entry != nullptr ? entry->pw_dir : nullptr;
    }
    if (!is_absolute(home)) return {};
    return std::filesystem::path(home) / ".config/twisting-riddle/settings";
}

bool save_settings(const std::filesystem::path& path, const Settings& settings,
                   std::string& error) {
    const std::filesystem::path folder = path.parent_path();
    std::filesystem::path part;
    for (const auto& name : folder) {
        part /= name;
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot create " + part.string() + ": " + std::strerror(errno);
            return false;
        }
    }
    std::string staged = path.string() + ".XXXXXX";
    const int fd = mkstemp(staged.data());
    if (fd < 0) {
        error = "cannot write " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    bool written = write_all(fd, settings.text());
    int reason = errno;
    if (close(fd) != 0 && written) {
        written = false;
        reason = errno;
    }
    if (written && rename(staged.c_str(), path.c_str()) != 0) {
        written = false;
        reason = errno;
    }
    if (!written) {
        error = "cannot write " + path.string() + ": " + std::strerror(reason);
        unlink(staged.c_str());
        return false;
    }
    // The rename itself made durable.
    if (const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

}  // namespace riddle
