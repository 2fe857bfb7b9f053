// SPDX-License-Identifier: GPL-2.0-or-later
#include "saves/records_file.h"

#include <optional>
#include <system_error>

#include "platform/platform.h"
#include "saves/notice_line.h"
#include "store/files/file_access.h"
#include "store/saved_pair.h"

namespace riddle {

namespace {

// The records file is at most this long (a few thousand games' logs); a longer one is no
// records file of this program's.
constexpr std::uint64_t kLongest = std::uint64_t{1} << 28;
constexpr int kMostAside = 99;

std::filesystem::path folder;
// A records file that cannot be read (not missing, not damaged: the system refused it) is never
// written over in this run.
bool unreadable = false;
// Each failure is told once a run.
bool told = false;

std::string text_of(const std::filesystem::path& path) {
    const std::u8string name = path.u8string();
    return {name.begin(), name.end()};
}

// Shows `line` unless a line was shown already.
void tell_once(const std::string& line) {
    if (told) return;
    told = true;
    show_centred_notice(line);
}

// Whether a line was shown since `before` (the `told` of then).
bool told_since(bool before) {
    return told && !before;
}

// The first free name of records.bad, records.bad.2, ...; empty when all are taken.
std::string aside_name() {
    for (int k = 1; k <= kMostAside; ++k) {
        std::string name = records_path(std::string(kRecordsFile) + ".bad");
        if (k > 1) name += "." + std::to_string(k);
        system_files::Entry entry{};
        if (!look_up(name, entry) && entry == system_files::Entry::Missing) return name;
    }
    return "";
}

// The file's text; none when it is missing, or cannot be read (`unreadable` then set). A file
// too long to be a records file reads as empty, so that it is set aside as one that is not.
std::optional<std::string> read_text(const std::string& file) {
    FileSum sum;
    Bytes bytes;
    if (file_sum(file, sum)) {
        unreadable = true;
        return std::nullopt;
    }
    if (!sum.present) return std::nullopt;
    if (sum.size > kLongest) return std::string();
    if (read_range(file, 0, static_cast<std::size_t>(sum.size), bytes, false)) {
        unreadable = true;
        return std::nullopt;
    }
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

void set_records_folder(const std::filesystem::path& place) {
    folder = place;
    unreadable = false;
    told = false;
}

std::string records_path(std::string_view name) {
    return folder.empty() ? std::string(name)
                          : text_of(folder / std::u8string(name.begin(), name.end()));
}

std::vector<SolveRecord> read_records() {
    const std::string file = records_path(kRecordsFile);
    const std::optional<std::string> text = read_text(file);
    if (unreadable) {
        tell_once(line_with_names("The records cannot be read: ", file, ""));
        return {};
    }
    if (!text) return {};
    if (auto records = decode_records(*text)) return std::move(*records);
    const std::string aside = aside_name();
    if (aside.empty() || rename_if_present(file, aside) || sync_directory(file)) {
        unreadable = true;
        tell_once(line_with_names("The records are damaged and cannot be set aside: ", file, ""));
        return {};
    }
    platform().data_changed();
    tell_once(line_with_names("The records were damaged: kept as ", aside, "; new ones begin."));
    return {};
}

bool add_record(const SolveRecord& record) {
    const bool before = told;
    std::vector<SolveRecord> records = read_records();
    if (unreadable) return told_since(before);
    records.push_back(record);
    if (const FileResult err = write_in_records_folder(kRecordsFile, encode_records(records)))
        tell_once("The records cannot be written: " + cause_text(err->cause));
    return told_since(before);
}

FileResult write_in_records_folder(std::string_view name, const std::string& text) {
    if (!folder.empty()) {
        std::error_code failed;
        // A folder made here is the player's own, as the saves' folder is.
        if (std::filesystem::create_directories(folder, failed))
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all, failed);
        if (failed) return FileError{0, text_of(folder), failed.value()};
    }
    const std::string file = records_path(name);
    const std::string stage = file + ".new";
    FileResult err = write_stage(stage, Bytes(text.begin(), text.end()), file, std::nullopt);
    if (!err) err = rename_if_present(stage, file);
    if (!err) err = sync_directory(file);
    if (err) remove_if_present(stage);
    platform().data_changed();
    return err;
}

}  // namespace riddle
