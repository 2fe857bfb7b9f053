// SPDX-License-Identifier: GPL-2.0-or-later
#include "store/journal/journal.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/failure.h"
#include "store/files/checksum.h"
#include "store/files/file_access.h"
#include "store/files/file_handle.h"
#include "store/pair_names.h"

namespace riddle {

namespace {

constexpr char kMagic[8] = {'T', 'Q', 'P', 'L', 'A', 'Y', '0', '2'};
// The first form: no base, the sum right after the cube records.
constexpr char kFirstMagic[8] = {'T', 'Q', 'P', 'L', 'A', 'Y', '0', '1'};
constexpr std::size_t kSequenceAt = 8;
constexpr std::size_t kPositionAt = 16;
constexpr std::size_t kSummaryAt = 20;
constexpr std::size_t kCubeAt = kSummaryAt + kSummaryLength;
constexpr std::size_t kFirstSumAt = kCubeAt + kCubeBytes;
constexpr std::size_t kBaseAt = kFirstSumAt;
constexpr std::size_t kBaseSummaryAt = kBaseAt + 4;
constexpr std::size_t kBaseCubeSumAt = kBaseSummaryAt + kSummaryLength;
constexpr std::size_t kSumAt = kBaseCubeSumAt + 4;
static_assert(kSumAt + 4 == kJournalSlotBytes);
// The top bit of the position field: a continued game.
constexpr std::uint32_t kContinued = 0x80000000u;

void put_le(std::uint8_t* out, std::uint64_t value, std::size_t bytes) {
    for (std::size_t i = 0; i < bytes; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint64_t get_le(const std::uint8_t* in, std::size_t bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < bytes; ++i) value |= std::uint64_t{in[i]} << (8 * i);
    return value;
}

// Opens the journal's name without following a link. `link`: a link is under the name (nothing
// opened); no game is ever kept behind one, so it is a stray.
FileResult open_journal(const std::string& path, system_files::OpenMode mode, File& file,
                        bool& link) {
    FileResult err = file.open_own(path, mode, true);
    link = err && err->cause == ELOOP;
    return link ? std::nullopt : err;
}

// Removes the name (a link itself, never what it points at), durably.
FileResult remove_name(const std::string& path) {
    if (FileResult err = remove_if_present(path)) return err;
    return sync_directory(path);
}

}  // namespace

std::array<std::uint8_t, kJournalSlotBytes> encode_journal_slot(const JournalEntry& game,
                                                                std::uint64_t sequence) {
    std::array<std::uint8_t, kJournalSlotBytes> slot{};
    std::memcpy(slot.data(), kMagic, sizeof kMagic);
    put_le(slot.data() + kSequenceAt, sequence, 8);
    const std::uint32_t position = static_cast<std::uint32_t>(game.position) & ~kContinued;
    put_le(slot.data() + kPositionAt, position | (game.continued ? kContinued : 0), 4);
    std::copy(game.summary.begin(), game.summary.end(), slot.begin() + kSummaryAt);
    std::copy(game.cube.begin(), game.cube.end(), slot.begin() + kCubeAt);
    put_le(slot.data() + kBaseAt, game.base.entry ? 1 : 0, 4);
    std::copy(game.base.summary.begin(), game.base.summary.end(), slot.begin() + kBaseSummaryAt);
    put_le(slot.data() + kBaseCubeSumAt, game.base.cube_crc, 4);
    put_le(slot.data() + kSumAt, crc32_add(0, slot.data(), kSumAt), 4);
    return slot;
}

bool decode_journal_slot(const std::uint8_t* slot, std::size_t length, JournalEntry& game,
                         std::uint64_t& sequence) {
    if (length < sizeof kMagic) return false;
    const bool first_form = std::memcmp(slot, kFirstMagic, sizeof kFirstMagic) == 0;
    if (!first_form && std::memcmp(slot, kMagic, sizeof kMagic) != 0) return false;
    const std::size_t sum_at = first_form ? kFirstSumAt : kSumAt;
    if (length < sum_at + 4 || get_le(slot + sum_at, 4) != crc32_add(0, slot, sum_at)) return false;
    game.base = JournalBase{};
    if (!first_form) {
        const std::uint64_t entry = get_le(slot + kBaseAt, 4);
        if (entry > 1) return false;
        game.base.known = true;
        game.base.entry = entry == 1;
        std::copy_n(slot + kBaseSummaryAt, kSummaryLength, game.base.summary.begin());
        game.base.cube_crc = static_cast<std::uint32_t>(get_le(slot + kBaseCubeSumAt, 4));
    }
    sequence = get_le(slot + kSequenceAt, 8);
    const auto position = static_cast<std::uint32_t>(get_le(slot + kPositionAt, 4));
    game.position = static_cast<std::int32_t>(position & ~kContinued);
    game.continued = (position & kContinued) != 0;
    std::copy_n(slot + kSummaryAt, kSummaryLength, game.summary.begin());
    std::copy_n(slot + kCubeAt, kCubeBytes, game.cube.begin());
    return true;
}

JournalState pick_journal_slot(const Bytes& file, JournalEntry& game, std::uint64_t& sequence) {
    bool found = false;
    for (std::size_t at = 0; at < file.size(); at += kJournalSlotSpacing) {
        JournalEntry candidate;
        std::uint64_t number = 0;
        if (!decode_journal_slot(file.data() + at, file.size() - at, candidate, number)) continue;
        if (!found || number > sequence) {
            game = candidate;
            sequence = number;
            found = true;
        }
    }
    if (found) return JournalState::Intact;
    return file.empty() ? JournalState::None : JournalState::Damaged;
}

FileResult journal_place(std::string& journal, std::string& aside) {
    std::string target;
    if (FileResult err = link_target(kSummaryFile, target)) return err;
    journal = pair_name(target, kSummaryFile, kJournalFile, ".REC");
    aside = pair_name(target, kSummaryFile, kJournalAside, ".REC.BAD");
    return std::nullopt;
}

FileResult JournalWriter::write(const JournalEntry& game) {
    touched_ = true;
    const std::uint64_t next = sequence_ + 1;
    const auto slot = encode_journal_slot(game, next);
    // The first write of a game starts the file afresh and makes its name durable.
    bool fresh = sequence_ == 0;
    File file;
    bool link = false;
    FileResult err = open_journal(
        path_, fresh ? system_files::OpenMode::Write : system_files::OpenMode::Update, file, link);
    if (!err && link) {
        // A link put under the name is removed, and the journal starts afresh in its place.
        fresh = true;
        err = remove_name(path_);
        if (!err) err = open_journal(path_, system_files::OpenMode::Write, file, link);
        if (!err && link) err = file_failure(ELOOP, kPathFileAccessError, "opening", path_);
    }
    if (!err) err = file.write_at((next % 2) * kJournalSlotSpacing, slot.data(), slot.size());
    if (!err) err = file.sync_data();
    if (!err) err = file.close();
    if (!err && fresh) err = sync_directory(path_);
    // After a failure the next write takes the same slot again: this one may have left it torn,
    // and the other slot keeps the newest entry that landed.
    if (!err) sequence_ = next;
    return err;
}

FileResult JournalWriter::remove() {
    sequence_ = 0;
    touched_ = false;
    // No journal, nothing to flush: a start without one makes no directory flush.
    bool present = false;
    {
        File file;
        bool link = false;
        if (FileResult err = open_journal(path_, system_files::OpenMode::Read, file, link))
            return err;
        present = file.is_open() || link;
    }
    if (!present) return std::nullopt;
    return remove_name(path_);
}

FileResult read_journal(const std::string& path, JournalState& state, JournalEntry& game) {
    state = JournalState::None;
    File file;
    bool link = false;
    if (FileResult err = open_journal(path, system_files::OpenMode::Read, file, link)) return err;
    if (link) state = JournalState::Stray;
    if (!file.is_open()) return std::nullopt;
    std::uint64_t length = 0;
    if (FileResult err = file.length(length)) return err;
    Bytes bytes(static_cast<std::size_t>(std::min<std::uint64_t>(length, kJournalFileBytes)));
    if (FileResult err = file.read_at(0, bytes)) return err;
    std::uint64_t sequence = 0;
    state = pick_journal_slot(bytes, game, sequence);
    // A file of nothing but zero bytes, cut off before its first write landed, is no journal.
    if (state == JournalState::Damaged &&
        std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; }))
        state = JournalState::None;
    return std::nullopt;
}

FileResult set_journal_aside(const std::string& path, const std::string& aside,
                             std::string& moved_to) {
    constexpr int kNames = 99;
    for (int n = 1; n <= kNames; ++n) {
        moved_to = n == 1 ? aside : aside + std::to_string(n);
        File taken;
        bool link = false;
        if (FileResult err = open_journal(moved_to, system_files::OpenMode::Read, taken, link))
            return err;
        if (taken.is_open()) continue;
        // Only this program, the owner of the saved games, makes these names; a link under one
        // is a stray, replaced itself by the rename, its target untouched.
        if (FileResult err = rename_if_present(path, moved_to)) return err;
        return sync_directory(moved_to);
    }
    return FileError{kPathFileAccessError, "setting aside " + path, EEXIST};
}

}  // namespace riddle
