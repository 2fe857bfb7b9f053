// SPDX-License-Identifier: GPL-2.0-or-later
// The journal of the game in play: what a save would write at this moment, kept as the game goes
// so that a program killed or cut off by a power failure loses at most the last second.
//
// The file holds two slots, 4096 bytes apart (never one disk sector or page for both), written in
// turn. A slot is "TQPLAY02", a 64-bit sequence number, the game's position in the saved games
// and whether it was continued, the 58 bytes of its summary record and the 1536 bytes of its
// cube records, the entry the journal was begun over (a 32-bit word, 1 where there was one, its
// 58 summary bytes and the CRC-32 of its cube records), then the CRC-32 of all that. Slots of
// the first form ("TQPLAY01") end after the cube records and are still read. Each write fills
// the slot not holding the newest entry and flushes the file's data once: a write cut at any
// byte leaves the other slot intact, so the file always gives the earlier entry or the later
// one. Numbers are little-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "store/file_error.h"
#include "store/record_lengths.h"

namespace riddle {

inline constexpr std::size_t kJournalSlotBytes =
    8 + 8 + 4 + kSummaryLength + kCubeBytes + 4 + kSummaryLength + 4 + 4;
// The slot's form on disk (TQPLAY02) does not change with the constants above.
static_assert(kJournalSlotBytes == 1684);
inline constexpr std::size_t kJournalSlotSpacing = 4096;
inline constexpr std::size_t kJournalFileBytes = kJournalSlotSpacing + kJournalSlotBytes;

// The name of the journal beside the saved games, and the name a journal that cannot be applied
// is set aside under (a number follows when it is taken). Where the summary file is a link to
// a file of another name, both are named after the target instead (journal_place).
inline const std::string kJournalFile = "TAVIQ.REC";
inline const std::string kJournalAside = "TAVIQ.REC.BAD";

// The saved entry a journal was begun over: none (a new game, to be appended), or the summary
// and the CRC-32 of the cube records of the entry at the journal's position then. Entries of the
// first form do not know it.
struct JournalBase {
    bool known = false;
    bool entry = false;
    std::array<std::uint8_t, kSummaryLength> summary{};
    std::uint32_t cube_crc = 0;
    bool operator==(const JournalBase&) const = default;
};

// A game as the save would write it: at `position` of the saved games, over a game of that
// position (`continued`) or appended as it (a new game: the position it will take).
struct JournalEntry {
    std::int32_t position = 0;
    bool continued = false;
    std::array<std::uint8_t, kSummaryLength> summary{};
    std::array<std::uint8_t, kCubeBytes> cube{};
    JournalBase base;
    bool operator==(const JournalEntry&) const = default;
};

// Where the journal of the saved games and its set-aside names lie: beside the summary file's
// target, named as the stages are (pair_name: "TAVIQ.REC" for a pair of the usual names, else
// the target's name and ".REC", ".REC.BAD").
FileResult journal_place(std::string& journal, std::string& aside);

// The slot of `game` with sequence number `sequence`, of the present form (base.known is not
// stored: every entry of this form knows its base).
std::array<std::uint8_t, kJournalSlotBytes> encode_journal_slot(const JournalEntry& game,
                                                                std::uint64_t sequence);

// The entry in a slot's bytes and its sequence number; false when the slot does not check out
// (torn, never written, damaged).
bool decode_journal_slot(const std::uint8_t* slot, std::size_t length, JournalEntry& game,
                         std::uint64_t& sequence);

// What a journal file's bytes hold: none (empty), the entry of the newer slot that checks
// out, or a damaged file (bytes, but no slot that checks out). Stray: a link is under the
// journal's name, never followed.
enum class JournalState { None, Intact, Damaged, Stray };
JournalState pick_journal_slot(const Bytes& file, JournalEntry& game, std::uint64_t& sequence);

// Keeps one game's journal at `path`, on the game thread. Each write takes the other slot; the
// first one of a game starts the file afresh. A write that fails is made again in the same slot
// by the next one, so the slot holding the newest entry that landed is never written over
// until a later one has landed.
class JournalWriter {
  public:
    explicit JournalWriter(std::string path) : path_(std::move(path)) {}

    // Writes and flushes the next slot.
    FileResult write(const JournalEntry& game);
    // The game has ended as it should (saved, or never to be): the journal goes, durably, and the
    // next write starts afresh. A link under the name goes too, never what it points at.
    FileResult remove();
    // Whether a write has been tried since the last removal: the file at `path` is this game's.
    bool touched() const { return touched_; }
    // Keeps the journal at `path` from now on, afresh: what lies there is not this game's.
    void place_at(std::string path) {
        path_ = std::move(path);
        sequence_ = 0;
        touched_ = false;
    }

  private:
    std::string path_;
    std::uint64_t sequence_ = 0;
    bool touched_ = false;
};

// What the start found and did with a journal left by a program that did not end as it should.
enum class JournalOutcome { None, BroughtBack, SetAside };

// Reads the journal at `path` without following a link: `state` and, when intact, `game`.
FileResult read_journal(const std::string& path, JournalState& state, JournalEntry& game);

// Moves the journal at `path` to the first free name of `aside`, `aside`2 ... `aside`99 (given
// back in `moved_to`), replacing no file but a link (itself), durably.
FileResult set_journal_aside(const std::string& path, const std::string& aside,
                             std::string& moved_to);

}  // namespace riddle
