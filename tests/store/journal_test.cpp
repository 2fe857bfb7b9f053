// SPDX-License-Identifier: GPL-2.0-or-later
// The journal of the game in play: its slots and checksums, what a file of two slots gives back
// after a torn or damaged write, and when the writes fall due.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "store/file_error.h"
#include "store/files/checksum.h"
#include "store/journal/journal.h"
#include "store/journal/journal_pacing.h"

namespace riddle {
namespace {

JournalEntry game(int position, bool continued, std::uint8_t fill) {
    JournalEntry record;
    record.position = position;
    record.continued = continued;
    record.summary.fill(fill);
    record.cube.fill(static_cast<std::uint8_t>(fill + 1));
    // Records of the present form know the entry they were begun over: one for a continued game.
    record.base.known = true;
    record.base.entry = continued;
    if (continued) record.base.summary.fill(static_cast<std::uint8_t>(fill + 2));
    record.base.cube_crc = continued ? 0x89abcdefu + fill : 0;
    return record;
}

Bytes file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void put_file(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

TEST(JournalSlot, KeepsEveryFieldAndRefusesAnyChangedByte) {
    for (const JournalEntry& record : {game(1, false, 'a'), game(10, true, 'z')}) {
        const auto slot = encode_journal_slot(record, 0x0102030405060708u);
        JournalEntry back;
        std::uint64_t sequence = 0;
        ASSERT_TRUE(decode_journal_slot(slot.data(), slot.size(), back, sequence));
        EXPECT_EQ(back, record);
        EXPECT_EQ(sequence, 0x0102030405060708u);
        // Little-endian sequence number after the eight bytes of the name.
        EXPECT_EQ(slot[8], 0x08);
        EXPECT_EQ(slot[15], 0x01);
        for (std::size_t at :
             {std::size_t{0}, std::size_t{9}, std::size_t{17}, std::size_t{100}, slot.size() - 1}) {
            auto damaged = slot;
            damaged[at] ^= 0x40;
            EXPECT_FALSE(decode_journal_slot(damaged.data(), damaged.size(), back, sequence))
                << "byte " << at;
        }
        EXPECT_FALSE(decode_journal_slot(slot.data(), slot.size() - 1, back, sequence));
    }
}

TEST(JournalSlot, ASlotOfTheFirstFormIsReadWithoutItsBase) {
    // "TQPLAY01": the sum right after the cube records, no base.
    JournalEntry record = game(4, true, 'k');
    std::array<std::uint8_t, kJournalSlotBytes> slot = encode_journal_slot(record, 9);
    slot[7] = '1';
    const std::size_t sum_at = 20 + kSummaryLength + kCubeBytes;
    const std::uint32_t sum = crc32_add(0, slot.data(), sum_at);
    for (std::size_t i = 0; i < 4; ++i)
        slot[sum_at + i] = static_cast<std::uint8_t>(sum >> (8 * i));
    JournalEntry back;
    std::uint64_t sequence = 0;
    ASSERT_TRUE(decode_journal_slot(slot.data(), sum_at + 4, back, sequence));
    EXPECT_EQ(sequence, 9u);
    EXPECT_FALSE(back.base.known);
    record.base = JournalBase{};
    EXPECT_EQ(back, record);
}

class JournalFile : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("journal_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / kJournalFile).string();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    JournalState read(JournalEntry& record) {
        JournalState state = JournalState::None;
        EXPECT_FALSE(read_journal(path_, state, record));
        return state;
    }

    std::filesystem::path dir_;
    std::string path_;
};

TEST_F(JournalFile, WritesTakeTheSlotsInTurnAndTheNewestWins) {
    JournalWriter writer(path_);
    JournalEntry found;
    EXPECT_EQ(read(found), JournalState::None);
    for (int i = 1; i <= 3; ++i) {
        ASSERT_FALSE(writer.write(game(i, false, static_cast<std::uint8_t>('a' + i))));
        EXPECT_EQ(read(found), JournalState::Intact);
        EXPECT_EQ(found, game(i, false, static_cast<std::uint8_t>('a' + i)));
        EXPECT_EQ(std::filesystem::file_size(path_), kJournalFileBytes);
    }
    EXPECT_TRUE(writer.touched());
    ASSERT_FALSE(writer.remove());
    EXPECT_FALSE(std::filesystem::exists(path_));
    EXPECT_FALSE(writer.touched());
    // The next game starts the file afresh: nothing of the last one is left in it.
    ASSERT_FALSE(writer.write(game(7, true, 'q')));
    const auto bytes = file_bytes(path_);
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.begin() + kJournalSlotSpacing,
                            [](std::uint8_t b) { return b == 0; }));
}

TEST_F(JournalFile, ATornOrDamagedSlotGivesTheOtherAndBothGiveDamaged) {
    JournalWriter writer(path_);
    ASSERT_FALSE(writer.write(game(1, false, 'a')));  // sequence 1, slot 1
    ASSERT_FALSE(writer.write(game(1, false, 'b')));  // sequence 2, slot 0
    const auto whole = file_bytes(path_);
    JournalEntry found;
    // The write of slot 0 cut anywhere: the earlier entry.
    for (std::size_t cut : {std::size_t{1}, std::size_t{700}, kJournalSlotBytes - 1}) {
        auto torn = whole;
        std::fill(torn.begin() + static_cast<std::ptrdiff_t>(cut), torn.begin() + kJournalSlotBytes,
                  0);
        put_file(path_, torn);
        EXPECT_EQ(read(found), JournalState::Intact) << cut;
        EXPECT_EQ(found, game(1, false, 'a')) << cut;
    }
    // The file cut short inside slot 1: the newer entry of slot 0.
    put_file(path_,
             std::vector<std::uint8_t>(whole.begin(), whole.begin() + kJournalSlotSpacing + 10));
    EXPECT_EQ(read(found), JournalState::Intact);
    EXPECT_EQ(found, game(1, false, 'b'));
    auto damaged = whole;
    damaged[30] ^= 1;
    damaged[kJournalSlotSpacing + 30] ^= 1;
    put_file(path_, damaged);
    EXPECT_EQ(read(found), JournalState::Damaged);
    // A file whose first write never landed holds zero bytes only: no journal.
    put_file(path_, std::vector<std::uint8_t>(kJournalFileBytes, 0));
    EXPECT_EQ(read(found), JournalState::None);
}

TEST_F(JournalFile, SetAsideTakesTheFirstFreeNameAndReplacesNothing) {
    const std::string aside = (dir_ / kJournalAside).string();
    std::vector<std::string> names;
    for (std::uint8_t i = 0; i < 3; ++i) {
        JournalWriter writer(path_);
        ASSERT_FALSE(writer.write(game(1, false, i)));
        const auto bytes = file_bytes(path_);
        std::string moved_to;
        ASSERT_FALSE(set_journal_aside(path_, aside, moved_to));
        EXPECT_FALSE(std::filesystem::exists(path_));
        EXPECT_EQ(file_bytes(moved_to), bytes);
        names.push_back(moved_to);
    }
    EXPECT_EQ(names, (std::vector<std::string>{aside, aside + "2", aside + "3"}));
}

#ifndef _WIN32
// A link under the journal's name or a set-aside name is never followed: the link goes or is
// replaced itself, and what it points at is neither created nor changed.
TEST_F(JournalFile, ALinkUnderAJournalNameIsAStrayAndItsTargetIsUntouched) {
    const std::filesystem::path outside = dir_ / "outside";
    const std::filesystem::path kept = dir_ / "kept";
    put_file(kept.string(), Bytes{'k', 'e', 'p', 't'});
    for (const std::filesystem::path& target : {outside, kept}) {
        std::filesystem::remove(path_);
        // Planted before the first write, and between two writes of a game.
        for (int writes_before : {0, 1}) {
            JournalWriter writer(path_);
            for (int i = 0; i < writes_before; ++i) ASSERT_FALSE(writer.write(game(2, false, 'a')));
            std::filesystem::remove(path_);
            std::filesystem::create_symlink(target, path_);
            JournalEntry found;
            EXPECT_EQ(read(found), JournalState::Stray);
            ASSERT_FALSE(writer.write(game(3, true, 'b')));
            EXPECT_FALSE(std::filesystem::is_symlink(path_));
            EXPECT_EQ(read(found), JournalState::Intact);
            EXPECT_EQ(found, game(3, true, 'b'));
            std::filesystem::remove(path_);
            std::filesystem::create_symlink(target, path_);
            ASSERT_FALSE(writer.remove());
            EXPECT_FALSE(std::filesystem::is_symlink(path_));
        }
        // A link under the set-aside name is replaced by the journal, not written through.
        const std::string aside = (dir_ / kJournalAside).string();
        std::filesystem::create_symlink(target, aside);
        JournalWriter writer(path_);
        ASSERT_FALSE(writer.write(game(4, false, 'c')));
        std::string moved_to;
        ASSERT_FALSE(set_journal_aside(path_, aside, moved_to));
        EXPECT_EQ(moved_to, aside);
        EXPECT_FALSE(std::filesystem::is_symlink(aside));
        JournalEntry found;
        JournalState state = JournalState::None;
        ASSERT_FALSE(read_journal(aside, state, found));
        EXPECT_EQ(found, game(4, false, 'c'));
        std::filesystem::remove(aside);
    }
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_EQ(file_bytes(kept.string()), (Bytes{'k', 'e', 'p', 't'}));
}
#endif

// When the writes fall due, against a clock of milliseconds.
TEST(JournalPacing, AtMostOneWriteASecondAndNoChangeWaitsLonger) {
    struct Step {
        const char* what;
        std::int64_t at;
        bool write_made;  // the waiting write is made at `at` instead of a change
        std::optional<std::int64_t> due;
    };
    const Step steps[] = {
        {"the first change is due at once", 5000, false, 5000},
        {"a change before that write joins it", 5010, false, std::nullopt},
        {"the write", 5020, true, std::nullopt},
        {"a change 0.3 s later waits for the second to pass", 5320, false, 6020},
        {"another joins it", 5900, false, std::nullopt},
        {"that write", 6020, true, std::nullopt},
        {"a change long after is due at once", 9000, false, 9000},
    };
    JournalPacing pacing;
    for (const Step& step : steps) {
        if (step.write_made) {
            pacing.written(step.at);
            continue;
        }
        EXPECT_EQ(pacing.changed(step.at), step.due) << step.what;
    }
    pacing.reset();
    EXPECT_EQ(pacing.changed(9100), std::optional<std::int64_t>{9100}) << "a new game";
}

}  // namespace
}  // namespace riddle
