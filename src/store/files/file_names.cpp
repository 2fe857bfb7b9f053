// SPDX-License-Identifier: GPL-2.0-or-later
// Paths: a file's directory, a name beside a file, links followed, and what a name holds.
#include "store/files/file_names.h"

#include "platform/failure.h"
#include "store/files/file_access.h"
#include "store/files/file_handle.h"

namespace riddle {

// Splits paths at their last separator as plain text, and asks system_files where the file system
// must answer, turning its errno values into failures. Here "a/b" gives "a", "b" gives ".", and
// "/b" gives "/", since an empty string would not name the root.
std::string directory_of(const std::string& file) {
    const std::string::size_type slash = file.find_last_of(system_files::kSeparators);
    return slash == std::string::npos ? "."
           : slash == 0               ? file.substr(0, 1)
                                      : file.substr(0, slash);
}

// A path that ends in a separator gives an empty name.
std::string name_of(const std::string& file) {
    const std::string::size_type slash = file.find_last_of(system_files::kSeparators);
    return slash == std::string::npos ? file : file.substr(slash + 1);
}

FileResult full_path(const std::string& name, std::string& path) {
    if (const int err = system_files::full_path(name, path))
        return file_failure(err, kPathFileAccessError, "opening", name);
    return std::nullopt;
}

// Keeps the separator, so a bare `file` gives `name` alone, with no "./" before it. An empty
// `name` gives just the directory prefix, which flush_directories compares.
std::string beside(const std::string& file, const std::string& name) {
    const std::string::size_type slash = file.find_last_of(system_files::kSeparators);
    return slash == std::string::npos ? name : file.substr(0, slash + 1) + name;
}

FileResult link_target(const std::string& name, std::string& target) {
    if (const int err = system_files::resolve_links(name, target))
        return file_failure(err, kPathFileAccessError, "opening", name);
    return std::nullopt;
}

// Callers check the result before `entry`: open_lock_file trusts Missing only when the look-up
// succeeded.
FileResult look_up(const std::string& name, system_files::Entry& entry) {
    if (const int err = system_files::entry_of(name, entry))
        return file_failure(err, kPathFileAccessError, "opening", name);
    return std::nullopt;
}

}  // namespace riddle
