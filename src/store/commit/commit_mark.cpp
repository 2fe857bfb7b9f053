// SPDX-License-Identifier: GPL-2.0-or-later
#include "store/commit/commit_mark.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "store/files/file_names.h"

namespace riddle {

namespace {

std::string sum_text(const FileSum& sum) {
    if (!sum.present) return "-";
    char digits[8];
    const std::size_t used = std::to_chars(digits, digits + 8, sum.crc, 16).ptr - digits;
    return std::to_string(sum.size) + ":" + std::string(8 - used, '0') + std::string(digits, used);
}

// Reads a whole number in `base` that fills `text`.
template <class Number>
bool read_number(std::string_view text, int base, Number& out) {
    const char* end = text.data() + text.size();
    const auto [stop, err] = std::from_chars(text.data(), end, out, base);
    return !text.empty() && err == std::errc{} && stop == end;
}

bool read_sum(std::string_view text, FileSum& sum) {
    sum = FileSum{};
    if (text == "-") return true;
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || text.size() - colon != 9) return false;
    sum.present = true;
    return read_number(text.substr(0, colon), 10, sum.size) &&
           read_number(text.substr(colon + 1), 16, sum.crc);
}

// The words of a line between single blanks: two blanks in a row make an empty word, which
// no part of a mark is.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t blank; (blank = line.find(' ', start)) != std::string::npos; start = blank + 1)
        out.push_back(line.substr(start, blank - start));
    out.push_back(line.substr(start));
    return out;
}

// The path as a mark holds it: "%", line ends and other control characters as "%XX".
std::string path_text(const std::string& path) {
    std::string out;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && c != '%') {
            out += c;
            continue;
        }
        constexpr char kHex[] = "0123456789ABCDEF";
        out += {'%', kHex[byte >> 4], kHex[byte & 15]};
    }
    return out;
}

bool read_path(const std::string& text, std::string& path) {
    path.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            path += text[i];
            continue;
        }
        unsigned byte = 0;
        if (i + 2 >= text.size() || !read_number(std::string_view(text).substr(i + 1, 2), 16, byte))
            return false;
        path += static_cast<char>(byte);
        i += 2;
    }
    return !path.empty();
}

// One line of a mark into `rename`; false when it is not one.
bool read_line(const std::string& line, Rename& rename) {
    const std::vector<std::string> parts = words(line);
    if (parts.size() < 2 || parts.size() == 3) return false;
    std::string path_words;
    for (std::size_t i = 4; i < parts.size(); ++i) path_words += (i == 4 ? "" : " ") + parts[i];
    if (parts.size() > 4 && !read_path(path_words, rename.marked)) return false;
    bool known = false;
    for (const StagePlace& place : stage_places())
        known = known || (parts[0] == place.stage && parts[1] == place.file);
    rename.stage = parts[0];
    rename.file = parts[1];
    rename.summed = parts.size() >= 4;
    return known &&
           (!rename.summed || (read_sum(parts[2], rename.old_sum) &&
                               read_sum(parts[3], rename.new_sum) && rename.new_sum.present));
}

// The two renames of a mark as it stands, not yet located; false for anything else.
bool parse_mark(const Bytes& mark, Commit& commit) {
    const std::string text(mark.begin(), mark.end());
    const std::size_t first_end = text.find('\n');
    if (first_end == std::string::npos || text.back() != '\n' ||
        text.find('\n', first_end + 1) != text.size() - 1)
        return false;
    return read_line(text.substr(0, first_end), commit[0]) &&
           read_line(text.substr(first_end + 1, text.size() - first_end - 2), commit[1]) &&
           commit[0].file != commit[1].file && commit[0].summed == commit[1].summed &&
           commit[0].marked.empty() == commit[1].marked.empty();
}

const std::string& stage_suffix(const std::string& stage) {
    static const std::string none;
    for (const StagePlace& place : stage_places())
        if (place.stage == stage) return place.suffix;
    return none;
}

const Rename& summary_rename(const Commit& commit) {
    return commit[0].file == kSummaryFile ? commit[0] : commit[1];
}

}  // namespace

FileResult locate(const std::string& file, const std::string& stage, Rename& rename) {
    rename.file = file;
    rename.stage = stage;
    if (FileResult err = link_target(file, rename.file_path)) return err;
    rename.stage_path = pair_name(rename.file_path, file, stage, stage_suffix(stage));
    rename.backup_path = pair_name(rename.file_path, file, backup_of(file), ".OLD");
    return full_path(rename.file_path, rename.path);
}

std::string moved_path(const std::string& marked, const Commit& commit,
                       const std::string& summary) {
    // The two paths of the summary file end alike from a separator on: what comes before that
    // in each is the folder that moved, as it was and as it is.
    const std::string& before = summary_rename(commit).marked;
    std::size_t old_end = before.size();
    std::size_t new_end = summary.size();
    while (old_end > 0 && new_end > 0 && before[old_end - 1] == summary[new_end - 1])
        --old_end, --new_end;
    const auto separator = [](char c) {
        return std::string_view(system_files::kSeparators).find(c) != std::string_view::npos;
    };
    while (old_end < before.size() && !separator(before[old_end])) ++old_end, ++new_end;
    if (marked.size() <= old_end || marked.compare(0, old_end, before, 0, old_end) != 0 ||
        !separator(marked[old_end]))
        return marked;
    return summary.substr(0, new_end) + marked.substr(old_end);
}

bool names_this_pair(const Commit& commit) {
    return others_files(commit).empty();
}

std::vector<std::string> others_files(const Commit& commit) {
    const std::string& present = summary_rename(commit).path;
    std::vector<std::string> files;
    for (const Rename& rename : commit) {
        if (rename.marked.empty() || rename.marked == rename.path ||
            moved_path(rename.marked, commit, present) == rename.path)
            continue;
        files.push_back(rename.marked);
        files.push_back(
            pair_name(rename.marked, rename.file, rename.stage, stage_suffix(rename.stage)));
        files.push_back(pair_name(rename.marked, rename.file, backup_of(rename.file), ".OLD"));
    }
    return files;
}

std::vector<std::string> marked_stages(const Bytes& mark, const std::string& mark_path) {
    Commit commit;
    if (!parse_mark(mark, commit)) return {};
    // The mark lies beside the summary file it names.
    const std::string summary = beside(mark_path, name_of(summary_rename(commit).marked));
    std::vector<std::string> stages;
    for (const Rename& rename : commit) {
        if (rename.marked.empty()) {
            stages.push_back(beside(mark_path, rename.stage));
            continue;
        }
        const std::string file = moved_path(rename.marked, commit, summary);
        stages.push_back(pair_name(file, rename.file, rename.stage, stage_suffix(rename.stage)));
        // Where the folder has not moved as a whole, the file may still be where it was.
        if (file != rename.marked)
            stages.push_back(
                pair_name(rename.marked, rename.file, rename.stage, stage_suffix(rename.stage)));
    }
    return stages;
}

Bytes mark_text(const Commit& commit) {
    std::string text;
    for (const Rename& rename : commit)
        text += rename.stage + " " + rename.file + " " + sum_text(rename.old_sum) + " " +
                sum_text(rename.new_sum) + " " + path_text(rename.path) + "\n";
    return Bytes(text.begin(), text.end());
}

FileResult read_mark(const Bytes& mark, Commit& commit, bool& named) {
    Commit read;
    named = parse_mark(mark, read);
    if (!named) return std::nullopt;
    for (std::size_t i = 0; i < commit.size(); ++i) {
        commit[i] = read[i];
        if (FileResult err = locate(read[i].file, read[i].stage, commit[i])) return err;
    }
    return std::nullopt;
}

}  // namespace riddle
