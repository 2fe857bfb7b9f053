// SPDX-License-Identifier: GPL-2.0-or-later
#include "saves/record_file.h"

#include <algorithm>

#include "platform/failure.h"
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
    FileResult err = settle_pair(found);
    if (found == Recovery::Damaged)
        show_notice(12, 9, "The saved games are damaged.  They have been left as they are.", 5000);
    return err;
}

bool report_if_failed(const FileResult& result, const std::string& routine) {
    if (!result) return false;
    report_failure(result->number, routine + " (" + result->where + ")");
    return true;
}

}  // namespace riddle
