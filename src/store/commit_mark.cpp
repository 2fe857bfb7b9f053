// SPDX-License-Identifier: GPL-2.0-or-later
#include "store/commit_mark.h"

#include <charconv>
#include <vector>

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

}  // namespace

FileResult locate(const std::string& file, const std::string& stage, Rename& rename) {
    rename.file = file;
    rename.stage = stage;
    if (FileResult err = link_target(file, rename.file_path)) return err;
    std::string suffix;
    for (const StagePlace& place : stage_places())
        if (place.stage == stage) suffix = place.suffix;
    rename.stage_path = pair_name(rename.file_path, file, stage, suffix);
    rename.backup_path = pair_name(rename.file_path, file, backup_of(file), ".OLD");
    return full_path(rename.file_path, rename.path);
}

Bytes mark_text(const Commit& commit) {
    std::string text;
    for (const Rename& rename : commit)
        text += rename.stage + " " + rename.file + " " + sum_text(rename.old_sum) + " " +
                sum_text(rename.new_sum) + " " + path_text(rename.path) + "\n";
    return Bytes(text.begin(), text.end());
}

FileResult read_mark(const Bytes& mark, Commit& commit, bool& named) {
    named = false;
    const std::string text(mark.begin(), mark.end());
    const std::size_t first_end = text.find('\n');
    if (first_end == std::string::npos || text.back() != '\n' ||
        text.find('\n', first_end + 1) != text.size() - 1)
        return std::nullopt;
    Commit read;
    if (!read_line(text.substr(0, first_end), read[0]) ||
        !read_line(text.substr(first_end + 1, text.size() - first_end - 2), read[1]) ||
        read[0].file == read[1].file || read[0].summed != read[1].summed ||
        read[0].marked.empty() != read[1].marked.empty())
        return std::nullopt;
    named = true;
    for (std::size_t i = 0; i < commit.size(); ++i) {
        commit[i] = read[i];
        if (FileResult err = locate(read[i].file, read[i].stage, commit[i])) return err;
    }
    return std::nullopt;
}

}  // namespace riddle
