// SPDX-License-Identifier: GPL-2.0-or-later
#include "saves/records.h"

#include <gtest/gtest.h>

#include "saves/records_file.h"
#include "saves/records_fixture.h"
#include "saves/saves_fixture.h"

namespace riddle {
namespace {

TEST(Records, RecordsReadBackAsTheyWereWritten) {
    SolveRecord from = record_of(5, 3, 7199, 120, "M\x81ller");
    from.log.passes = 0;
    from.log.from = std::string(150, '2');
    const std::vector<SolveRecord> records = {record_of(3, 1, 75, 12), from};
    EXPECT_EQ(decode_records(encode_records(records)), records);
    EXPECT_EQ(decode_records(encode_records({})), std::vector<SolveRecord>{});
}

TEST(Records, ATextThatIsNoRecordsFileIsRefused) {
    const std::string text = encode_records({record_of(3, 1, 75, 12), record_of(4, 2, 80, 9)});
    const auto changed = [&](std::string_view from, std::string_view to) {
        std::string t = text;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    for (const std::string& bad :
         {std::string(), text.substr(0, text.size() - 1), text.substr(0, text.size() / 2),
          changed("records 1", "records 2"), changed("record 75", "record 76"),
          changed("end ", "end 0"), changed("size 3", "size 11"),
          std::string("twisting-riddle solve log 1\nend 00000000\n")})
        EXPECT_FALSE(decode_records(bad)) << bad;
}

struct RowCase {
    const char* what;
    std::vector<int> seconds;  // solves of 3x3x3, difficulty 1, in the order completed
    std::vector<int> turns;
    std::size_t best, fewest;
    std::optional<std::size_t> mean_last;
    int mean_seconds;
};

TEST(Records, EachRowHasItsCountBestTimeMeanOfFiveAndFewestTurns) {
    const std::vector<RowCase> cases = {
        {"one solve", {90}, {30}, 0, 0, std::nullopt, 0},
        {"four solves: no mean yet", {90, 80, 100, 70}, {30, 20, 25, 40}, 3, 1, std::nullopt, 0},
        // 100 and 60 left out: (90 + 80 + 70) / 3.
        {"five solves", {90, 100, 80, 60, 70}, {9, 8, 7, 6, 5}, 3, 4, 4, 80},
        // Windows of 7: 1-5 mean 80, 2-6 (100 80 60 70 200) 83, 3-7 (80 60 70 200 61) 70.
        {"seven solves: the best five in a row",
         {90, 100, 80, 60, 70, 200, 61},
         {5, 5, 5, 5, 5, 5, 5},
         3,
         0,
         6,
         70},
        // Ties go to the earlier; a mean of 70.33 shows 70, one of 70.67 shows 71.
        {"ties and rounding", {70, 71, 70, 70, 99, 71, 72}, {8, 7, 7, 9, 9, 9, 9}, 0, 1, 4, 70},
        {"a mean rounded up", {71, 71, 70, 10, 99}, {1, 1, 1, 1, 1}, 3, 0, 4, 71},
    };
    for (const RowCase& c : cases) {
        std::vector<SolveRecord> records;
        for (std::size_t i = 0; i < c.seconds.size(); ++i)
            records.push_back(record_of(3, 1, c.seconds[i], c.turns[i]));
        const std::vector<RecordRow> rows = record_rows(records);
        ASSERT_EQ(rows.size(), 1u) << c.what;
        EXPECT_EQ(rows[0].count, static_cast<int>(c.seconds.size())) << c.what;
        EXPECT_EQ(rows[0].best, c.best) << c.what;
        EXPECT_EQ(rows[0].fewest, c.fewest) << c.what;
        EXPECT_EQ(rows[0].mean_last, c.mean_last) << c.what;
        if (c.mean_last) {
            EXPECT_EQ(rows[0].mean_seconds, c.mean_seconds) << c.what;
        }
    }
}

// A mean runs over the solves of one size and difficulty only, in the order they came; rows go by
// size, then difficulty.
TEST(Records, RowsAreKeptApartBySizeAndDifficulty) {
    std::vector<SolveRecord> records;
    for (int k = 0; k < 5; ++k) {
        records.push_back(record_of(4, 1, 100 + k, 50));
        records.push_back(record_of(3, 2, 10, 5));
    }
    records.push_back(record_of(3, 1, 500, 60));
    const std::vector<RecordRow> rows = record_rows(records);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(std::make_pair(rows[0].n, rows[0].difficulty), std::make_pair(3, 1));
    EXPECT_EQ(std::make_pair(rows[1].n, rows[1].difficulty), std::make_pair(3, 2));
    EXPECT_EQ(std::make_pair(rows[2].n, rows[2].difficulty), std::make_pair(4, 1));
    EXPECT_EQ(rows[0].count, 1);
    EXPECT_FALSE(rows[0].mean_last);
    EXPECT_EQ(rows[2].mean_last, std::optional<std::size_t>(8));
    EXPECT_EQ(rows[2].mean_seconds, 102);
}

class RecordsFileTest : public SavesTest {
  protected:
    void TearDown() override {
        set_records_folder({});
        SavesTest::TearDown();
    }
};

// The folder is made where missing; each record is added to those already there.
TEST_F(RecordsFileTest, RecordsAreAddedInTheirFolder) {
    set_records_folder(std::filesystem::current_path() / "data" / "twisting-riddle");
    EXPECT_TRUE(read_records().empty());
    EXPECT_FALSE(add_record(record_of(3, 1, 75, 12)));
    EXPECT_FALSE(add_record(record_of(2, 1, 50, 0)));
    const std::string file = "data/twisting-riddle/records";
    const Bytes bytes = file_bytes(file);
    EXPECT_EQ(decode_records(std::string(bytes.begin(), bytes.end())),
              (std::vector<SolveRecord>{record_of(3, 1, 75, 12), record_of(2, 1, 50, 0)}));
    EXPECT_EQ(read_records().size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(file + ".new"));
#ifndef _WIN32
    // The folder made is private to the player.
    EXPECT_EQ(std::filesystem::status("data/twisting-riddle").permissions(),
              std::filesystem::perms::owner_all);
#endif
    EXPECT_TRUE(backend.log_lines().empty());
}

// A damaged or foreign file is set aside under the first free name, said once in one line, and
// the records begin afresh; the file set aside keeps its bytes.
TEST_F(RecordsFileTest, ADamagedRecordsFileIsSetAsideAndToldOnce) {
    write_file("records.bad", Bytes{'o', 'l', 'd'});
    const std::string damaged = encode_records({record_of(3, 1, 75, 12)}).substr(0, 60);
    write_file("records", Bytes(damaged.begin(), damaged.end()));
    int notices = 0;
    at_pause([&] {
        ++notices;
        EXPECT_TRUE(shows_text(
            12, 9, "The records were damaged: kept as records.bad.2; new ones begin.", 7));
    });
    EXPECT_TRUE(add_record(record_of(4, 2, 80, 9)));
    EXPECT_EQ(notices, 1);
    const Bytes aside = file_bytes("records.bad.2");
    EXPECT_EQ(std::string(aside.begin(), aside.end()), damaged);
    EXPECT_EQ(file_bytes("records.bad"), (Bytes{'o', 'l', 'd'}));
    EXPECT_EQ(read_records(), std::vector<SolveRecord>{record_of(4, 2, 80, 9)});
    // Told once a run: a second damaged file is set aside without a word.
    write_file("records", Bytes{'x'});
    EXPECT_TRUE(read_records().empty());
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(std::filesystem::exists("records.bad.3"));
}

// A write cut short anywhere leaves the old records whole; the next record goes on from them.
TEST_F(RecordsFileTest, AWriteCutShortLeavesTheOldRecords) {
    ASSERT_FALSE(add_record(record_of(3, 1, 75, 12)));
    const Bytes before = file_bytes("records");
    struct Stop {};
    for (const FileStep cut : {FileStep::Write, FileStep::Sync, FileStep::Rename}) {
        set_fault_hook([cut](FileStep step, const std::string&) {
            if (step == cut) throw Stop{};
            return 0;
        });
        EXPECT_THROW(add_record(record_of(3, 1, 60, 10)), Stop);
        set_fault_hook(nullptr);
        EXPECT_EQ(file_bytes("records"), before);
    }
    // A failed write is said once, and nothing of the records is lost.
    set_fault_hook(
        [](FileStep step, const std::string&) { return step == FileStep::Rename ? 28 : 0; });
    int notices = 0;
    at_pause([&] { ++notices; });
    EXPECT_TRUE(add_record(record_of(3, 1, 60, 10)));
    EXPECT_FALSE(add_record(record_of(3, 1, 60, 10)));
    set_fault_hook(nullptr);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(file_bytes("records"), before);
    EXPECT_FALSE(std::filesystem::exists("records.new"));
}

}  // namespace
}  // namespace riddle
