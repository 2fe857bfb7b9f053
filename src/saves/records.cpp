// SPDX-License-Identifier: GPL-2.0-or-later
#include "saves/records.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <map>
#include <utility>

#include "store/files/checksum.h"

namespace riddle {

namespace {

constexpr std::string_view kFirstLine = "twisting-riddle records 1";
constexpr int kMostSeconds = 99 * 3600 + 59 * 60 + 59;  // the longest HH:MM:SS

template <typename Number>
bool number_of(std::string_view word, Number& value) {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc{} && end == word.data() + word.size();
}

bool is_date(std::string_view date) {
    if (date.size() != 10) return false;
    for (std::size_t i = 0; i < date.size(); ++i)
        if (i == 2 || i == 5 ? date[i] != '-' : (date[i] < '0' || date[i] > '9')) return false;
    return true;
}

std::uint32_t crc_of(std::string_view text) {
    return crc32_add(0, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

std::string hex8(std::uint32_t value) {
    std::array<char, 8> digits{};
    for (int i = 7; i >= 0; --i, value >>= 4)
        digits[static_cast<std::size_t>(i)] = "0123456789abcdef"[value & 15];
    return {digits.begin(), digits.end()};
}

// The blank-separated words of a line.
std::vector<std::string_view> words_of(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const auto end = std::min(line.find(' ', at), line.size());
        if (end > at) words.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

std::size_t line_count(std::string_view text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

std::string encode_records(const std::vector<SolveRecord>& records) {
    std::string text(kFirstLine);
    text += "\n";
    for (const SolveRecord& record : records) {
        const std::string log = encode_solve_log(record.log);
        text += "record " + std::to_string(record.seconds) + " " + std::to_string(record.turns) +
                " " + record.date + " " + std::to_string(line_count(log)) + "\n" + log;
    }
    return text + "end " + hex8(crc_of(text)) + "\n";
}

std::optional<std::vector<SolveRecord>> decode_records(std::string_view text) {
    if (text.empty() || text.back() != '\n') return std::nullopt;
    const auto last = text.rfind('\n', text.size() - 2);
    if (last == std::string_view::npos) return std::nullopt;
    const std::string_view body = text.substr(0, last + 1);
    if (text.substr(last + 1) != "end " + hex8(crc_of(body)) + "\n") return std::nullopt;
    std::vector<std::string_view> lines;
    for (std::string_view rest = body; !rest.empty();) {
        const auto end = rest.find('\n');
        lines.push_back(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    if (lines.empty() || lines[0] != kFirstLine) return std::nullopt;
    std::vector<SolveRecord> records;
    for (std::size_t i = 1; i < lines.size();) {
        const auto words = words_of(lines[i]);
        SolveRecord record;
        std::size_t count = 0;
        if (words.size() != 5 || words[0] != "record" || !number_of(words[1], record.seconds) ||
            !number_of(words[2], record.turns) || !is_date(words[3]) ||
            !number_of(words[4], count) || record.seconds < 0 || record.seconds > kMostSeconds ||
            record.turns < 0 || count > lines.size() - i - 1)
            return std::nullopt;
        record.date = std::string(words[3]);
        std::string log;
        for (std::size_t k = i + 1; k <= i + count; ++k) (log += lines[k]) += '\n';
        auto decoded = decode_solve_log(log);
        if (!decoded) return std::nullopt;
        record.log = std::move(*decoded);
        records.push_back(std::move(record));
        i += count + 1;
    }
    return records;
}

std::vector<RecordRow> record_rows(const std::vector<SolveRecord>& records) {
    std::map<std::pair<int, int>, std::vector<std::size_t>> kinds;
    for (std::size_t i = 0; i < records.size(); ++i)
        kinds[{records[i].log.n, records[i].log.difficulty}].push_back(i);
    std::vector<RecordRow> rows;
    for (const auto& [kind, solves] : kinds) {
        RecordRow row;
        row.n = kind.first;
        row.difficulty = kind.second;
        row.count = static_cast<int>(solves.size());
        row.best = row.fewest = solves.front();
        for (const std::size_t i : solves) {
            if (records[i].seconds < records[row.best].seconds) row.best = i;
            if (records[i].turns < records[row.fewest].turns) row.fewest = i;
        }
        for (std::size_t end = 5; end <= solves.size(); ++end) {
            std::array<int, 5> times{};
            for (std::size_t k = 0; k < 5; ++k) times[k] = records[solves[end - 5 + k]].seconds;
            std::sort(times.begin(), times.end());
            // The nearest second: a third is never a half.
            const int mean = (times[1] + times[2] + times[3] + 1) / 3;
            if (!row.mean_last || mean < row.mean_seconds) {
                row.mean_last = solves[end - 1];
                row.mean_seconds = mean;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace riddle
