// SPDX-License-Identifier: GPL-2.0-or-later
#include "saves/records_screen.h"

#include <gtest/gtest.h>

#include "saves/records.h"
#include "saves/records_file.h"
#include "saves/records_fixture.h"
#include "saves/saves_fixture.h"
#include "saves/solve_playback.h"
#include "saves/solve_text.h"
#include "screen/screen_state.h"

namespace riddle {
namespace {

// Drives the records screen as a player would and checks its text cells. Each test puts a records
// file in the fresh working directory and then starts the screen, which keeps control until Esc;
// the checks therefore run inside the wait hook, on the picture left by the keys typed so far. The
// step handed to a check is the number of those keys, so step 0 is the screen as it opens.
class RecordsScreenTest : public SavesTest {
  protected:
    static void write_records(const std::vector<SolveRecord>& records) {
        const std::string text = encode_records(records);
        write_file(std::string(kRecordsFile), Bytes(text.begin(), text.end()));
    }

    // Shows the records, typing `keys` one at each wait for a key and running `look` before
    // each, then Esc.
    void run_screen(const std::vector<std::string>& keys, const std::function<void(int)>& look) {
        // The hook counts in its own `next`, so a run with k keys calls `look` k + 1 times:
        // {"Down"} gives steps 0 and 1, and Esc goes in after step 1. Waits of other kinds pass
        // without a key.
        backend.set_wait_hook([&, next = std::size_t{0}](WaitKind kind) mutable {
            if (kind != WaitKind::Input) return;
            look(static_cast<int>(next));
            press(next < keys.size() ? keys[next] : "Esc");
            ++next;
        });
        show_records_screen();
        // The hook refers to `keys` and `look`, which end with this call, so it must not stay
        // installed.
        backend.set_wait_hook(nullptr);
    }
};

// A row for each size and difficulty played: its count, best time, mean of 5 and fewest turns
// in colour 11 under the headings in colour 14, the chosen row's players and days below it.
TEST_F(RecordsScreenTest, ShowsEachRowAndTheChosenRowsPlayersAndDays) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, shown as 01:02:05; one solve is too few
    // for a mean, hence the dashes.
    std::vector<SolveRecord> records = {record_of(2, 1, 3725, 4, "Bob", "12-31-2026")};
    int day = 3;
    // The days run from 01-03 to 01-07. The best time, 60, and the fewest turns, 60 / 2 = 30, both
    // belong to the fourth solve, on 01-06. The mean leaves out 60 and 100, (90 + 80 + 70) / 3 =
    // 80 seconds, and carries the day of the last of its five, 01-07.
    for (const int seconds : {90, 100, 80, 60, 70})
        records.push_back(
            record_of(3, 1, seconds, seconds / 2, "Ann", "01-0" + std::to_string(day++) + "-2027"));
    write_records(records);
    // None of the text colours checked below (7, 11, 14), so the last check can tell a restored
    // colour from one left over.
    set_color(5);
    const std::vector<std::uint8_t> before = save_screen();
    run_screen({"Down"}, [&](int step) {
        EXPECT_EQ(save_screen()[0], 2) << "the frame";
        EXPECT_TRUE(shows_text(2, 34, "R E C O R D S", 14));
        EXPECT_TRUE(shows_text(4, 5, "Cube", 14));
        EXPECT_TRUE(shows_text(4, 53, "fewest turns", 14));
        EXPECT_TRUE(shows_text(5, 5, "2x2x2", 11));
        EXPECT_TRUE(shows_text(5, 17, "1", 11));
        EXPECT_TRUE(shows_text(5, 21, "     1", 11));
        EXPECT_TRUE(shows_text(5, 30, "01:02:05", 11));
        EXPECT_TRUE(shows_text(5, 41, "   --", 11));
        EXPECT_TRUE(shows_text(5, 53, "           4", 11));
        EXPECT_TRUE(shows_text(6, 5, "3x3x3", 11));
        EXPECT_TRUE(shows_text(6, 21, "     5", 11));
        EXPECT_TRUE(shows_text(6, 30, "00:01:00", 11));
        EXPECT_TRUE(shows_text(6, 41, "00:01:20", 11));
        EXPECT_TRUE(shows_text(6, 53, "          30", 11));
        EXPECT_TRUE(shows_text(5 + step, 3, ">", 14));
        EXPECT_TRUE(shows_text(
            23, 5, "Up, Down: choose  W: write out  Enter: play back  F: 4x faster  Esc: back",
            14));
        if (step == 0) {
            EXPECT_TRUE(shows_text(16, 5, "2x2x2, difficulty 1", 14));
            EXPECT_TRUE(shows_text(17, 5, "Best time", 7));
            EXPECT_TRUE(shows_text(17, 19, "01:02:05", 11));
            EXPECT_TRUE(shows_text(17, 29, "Bob", 11));
            EXPECT_TRUE(shows_text(17, 61, "12-31-2026", 11));
            EXPECT_TRUE(shows_text(18, 5, "Mean of 5     after five games completed", 7));
        } else {
            EXPECT_TRUE(shows_text(16, 5, "3x3x3, difficulty 1", 14));
            EXPECT_TRUE(shows_text(17, 61, "01-06-2027", 11));
            EXPECT_TRUE(shows_text(18, 5, "Mean of 5", 7));
            EXPECT_TRUE(shows_text(18, 19, "00:01:20", 11));
            EXPECT_TRUE(shows_text(18, 29, "Ann", 11));
            EXPECT_TRUE(shows_text(18, 61, "01-07-2027", 11));
            EXPECT_TRUE(shows_text(19, 5, "Fewest turns", 7));
            EXPECT_TRUE(shows_text(19, 19, "30", 11));
        }
    });
    EXPECT_EQ(save_screen(), before) << "the screen beneath, put back";
    EXPECT_EQ(screen_state().foreground, 5);
}

// More rows than fit: the list scrolls with the choice, and wraps around.
TEST_F(RecordsScreenTest, TheListScrollsWithTheChoice) {
    std::vector<SolveRecord> records;
    // Twelve rows for a list that shows ten, on text rows 5 to 14; column 17 holds the difficulty,
    // which tells rows of one size apart.
    for (int n = 2; n <= 4; ++n)
        for (int d = 1; d <= 4; ++d)
            records.push_back(record_of(n, d, 60 * n + d, 10, "Ann", "01-04-2027"));
    write_records(records);
    run_screen(std::vector<std::string>(12, "Down"), [&](int step) {
        // Nine Downs choose the tenth row, 4x4x4 difficulty 2, the last to fit without scrolling.
        if (step == 9) {
            EXPECT_TRUE(shows_text(14, 3, ">", 14));
            EXPECT_TRUE(shows_text(5, 5, "2x2x2", 11));
            EXPECT_TRUE(shows_text(14, 5, "4x4x4", 11));
            EXPECT_TRUE(shows_text(14, 17, "2", 11));
        }
        // The eleventh row pushes the first off the top, so one row is hidden at each end: 2x2x2
        // difficulty 1 and 4x4x4 difficulty 4.
        if (step == 10) {
            EXPECT_TRUE(shows_text(14, 3, ">", 14));
            EXPECT_TRUE(shows_text(5, 5, "2x2x2", 11));
            EXPECT_TRUE(shows_text(5, 17, "2", 11)) << "scrolled by one";
            EXPECT_TRUE(shows_text(14, 17, "3", 11));
            EXPECT_TRUE(shows_text(5, 77, "^", 7)) << "a row above";
            EXPECT_TRUE(shows_text(14, 77, "v", 7)) << "and one below";
        }
        if (step == 12) {
            EXPECT_TRUE(shows_text(5, 3, ">", 14)) << "from the last row to the first";
            EXPECT_TRUE(shows_text(5, 17, "1", 11));
        }
    });
}

// W writes the chosen row's best solve to its file and names it; no records: a line says so.
TEST_F(RecordsScreenTest, WritesTheBestSolveOutAndNamesTheFile) {
    // The faster solve has more turns, so the file compared below shows that best goes by time.
    const std::vector<SolveRecord> records = {record_of(3, 2, 90, 5, "Ann", "01-04-2027"),
                                              record_of(3, 2, 80, 7, "Bob", "01-05-2027")};
    write_records(records);
    run_screen({"w"}, [&](int step) {
        if (step == 1) {
            EXPECT_TRUE(shows_text(21, 5, "Written to solve-3x3x3-2.txt", 7));
        }
    });
    const Bytes written = file_bytes("solve-3x3x3-2.txt");
    EXPECT_EQ(std::string(written.begin(), written.end()), *solve_text(records[1].log));

    // In a scored game (through help) there is no playback: Enter and F do nothing.
    {
        const PlaybackBarred in_play;
        // The heading and the shorter key line must still stand at steps 1 and 2, after Enter and
        // after F.
        run_screen({"Enter", "F"}, [&](int) {
            EXPECT_TRUE(shows_text(2, 34, "R E C O R D S", 14));
            EXPECT_TRUE(
                shows_text(23, 5, "Up, Down: choose  W: write the best solve out  Esc: back", 14));
        });
    }

    std::filesystem::remove(std::string(kRecordsFile));
    run_screen({}, [&](int) {
        EXPECT_TRUE(shows_text(5, 5, "No scored game has been completed yet.", 7));
        EXPECT_TRUE(shows_text(23, 5, "Esc: back", 14));
    });
}

}  // namespace
}  // namespace riddle
