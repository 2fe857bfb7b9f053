// SPDX-License-Identifier: GPL-2.0-or-later
// The record of the game in play: what a save would write at this moment, kept as the game goes
// so that a program killed or cut off by a power failure loses at most the last second.
//
// The file holds two slots, 4096 bytes apart (never one disk sector or page for both), written in
// turn. A slot is "TQPLAY02", a 64-bit sequence number, the game's position in the saved games
// and whether it was continued, the 58 bytes of its summary record and the 1536 bytes of its
// cube records, the entry the record was begun over (a 32-bit word, 1 where there was one, its
// 58 summary bytes and the CRC-32 of its cube records), then the CRC-32 of all that. Slots of
// the first form ("TQPLAY01") end after the cube records and are still read. Each write fills
// the slot not holding the newest record and flushes the file's data once: a write cut at any
// byte leaves the other slot intact, so the file always gives the earlier record or the later
// one. Numbers are little-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "store/file_error.h"

namespace riddle {

inline constexpr std::size_t kRecordSummaryBytes = 58;
inline constexpr std::size_t kRecordCubeBytes = 1536;
inline constexpr std::size_t kRecordSlotBytes =
    8 + 8 + 4 + kRecordSummaryBytes + kRecordCubeBytes + 4 + kRecordSummaryBytes + 4 + 4;
inline constexpr std::size_t kRecordSlotSpacing = 4096;
inline constexpr std::size_t kRecordFileBytes = kRecordSlotSpacing + kRecordSlotBytes;

// The name of the record beside the saved games, and the name a record that cannot be applied
// is set aside under (a number follows when it is taken). Where the summary file is a link to
// a file of another name, both are named after the target instead (record_place).
inline const std::string kPlayRecordFile = "TAVIQ.REC";
inline const std::string kPlayRecordAside = "TAVIQ.REC.BAD";

// The saved entry a record was begun over: none (a new game, to be appended), or the summary
// and the CRC-32 of the cube records of the entry at the record's position then. Records of the
// first form do not know it.
struct RecordBase {
    bool known = false;
    bool entry = false;
    std::array<std::uint8_t, kRecordSummaryBytes> summary{};
    std::uint32_t cube_crc = 0;
    bool operator==(const RecordBase&) const = default;
};

// A game as the save would write it: at `position` of the saved games, over a game of that
// position (`continued`) or appended as it (a new game: the position it will take).
struct GameRecord {
    std::int32_t position = 0;
    bool continued = false;
    std::array<std::uint8_t, kRecordSummaryBytes> summary{};
    std::array<std::uint8_t, kRecordCubeBytes> cube{};
    RecordBase base;
    bool operator==(const GameRecord&) const = default;
};

// Where the record of the saved games and its set-aside names lie: beside the summary file's
// target, named as the stages are (pair_name: "TAVIQ.REC" for a pair of the usual names, else
// the target's name and ".REC", ".REC.BAD").
FileResult record_place(std::string& record, std::string& aside);

// The slot of `record` with sequence number `sequence`, of the present form (base.known is not
// stored: every record of this form knows its base).
std::array<std::uint8_t, kRecordSlotBytes> encode_record_slot(const GameRecord& record,
                                                              std::uint64_t sequence);

// The record in a slot's bytes and its sequence number; false when the slot does not check out
// (torn, never written, damaged).
bool decode_record_slot(const std::uint8_t* slot, std::size_t length, GameRecord& record,
                        std::uint64_t& sequence);

// What a record file's bytes hold: none (empty), the record of the newer slot that checks
// out, or a damaged file (bytes, but no slot that checks out). Stray: a link is under the
// record's name, never followed.
enum class RecordState { None, Intact, Damaged, Stray };
RecordState pick_record(const Bytes& file, GameRecord& record, std::uint64_t& sequence);

// Keeps one game's record at `path`, on the game thread. Each write takes the other slot; the
// first one of a game starts the file afresh. A write that fails is made again in the same slot
// by the next one, so the slot holding the newest record that landed is never written over
// until a later one has landed.
class RecordWriter {
  public:
    explicit RecordWriter(std::string path) : path_(std::move(path)) {}

    // Writes and flushes the next slot.
    FileResult write(const GameRecord& record);
    // The game has ended as it should (saved, or never to be): the record goes, durably, and the
    // next write starts afresh. A link under the name goes too, never what it points at.
    FileResult remove();
    // Whether a write has been tried since the last removal: the file at `path` is this game's.
    bool touched() const { return touched_; }
    // Keeps the record at `path` from now on, afresh: what lies there is not this game's.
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

// What the start found and did with a record left by a program that did not end as it should.
enum class RecordOutcome { None, BroughtBack, SetAside };

// Reads the record at `path` without following a link: `state` and, when intact, `record`.
FileResult read_play_record(const std::string& path, RecordState& state, GameRecord& record);

// Moves the record at `path` to the first free name of `aside`, `aside`2 ... `aside`99 (given
// back in `moved_to`), replacing no file but a link (itself), durably.
FileResult set_play_record_aside(const std::string& path, const std::string& aside,
                                 std::string& moved_to);

}  // namespace riddle
