// SPDX-License-Identifier: GPL-2.0-or-later
#include "saves/record_file.h"

#include <algorithm>
#include <cerrno>

#include "platform/failure.h"
#include "saves/notice_line.h"
#include "ui/messages.h"

namespace riddle {

Bytes overlay(const Bytes& old, std::uint64_t offset, const Bytes& bytes) {
    Bytes result = old;
    const std::size_t start = static_cast<std::size_t>(offset);
    if (result.size() < start + bytes.size()) result.resize(start + bytes.size(), 0);
    std::copy(bytes.begin(), bytes.end(), result.begin() + static_cast<std::ptrdiff_t>(start));
    return result;
}

FileResult settle_saved_games() {
    Recovery found = Recovery::Clean;
    std::vector<std::string> kept_files;
    FileResult err = settle_pair(found, kept_files);
    if (found != Recovery::Damaged) return err;
    std::string kept;
    for (const std::string& name : kept_files) kept += (kept.empty() ? "" : ", ") + name;
    if (kept.empty())
        show_notice(12, 9, "The saved games are damaged.  They have been left as they are.", 5000);
    else
        show_centred_notice(
            line_with_names("The saved games are damaged and left as they are.  Kept: ", kept, ""));
    return err;
}

bool report_if_failed(const FileResult& result, const std::string& routine) {
    if (!result) return false;
    // A read-only file system refuses every write alike: the player is told once, at the first
    // write refused, and from then on the game goes on as after Yes.
    if (result->cause == EROFS) {
        static bool read_only_told = false;
        if (read_only_told) return true;
        read_only_told = true;
        report_failure(result->number,
                       routine + " (" + result->where +
                           ": read-only file system, the saved games cannot be written here)");
        return true;
    }
    report_failure(result->number, routine + " (" + result->where + ")");
    return true;
}

}  // namespace riddle
