// SPDX-License-Identifier: GPL-2.0-or-later
// The check of an imported pair of save files: a good pair passes; each kind of file the game
// would refuse is refused with a note that says what is wrong.
#include "saves/import_check.h"

#include "saves/continue_game.h"
#include "saves/saves_fixture.h"

namespace riddle {
namespace {

using ImportCheckTest = HeadlessTest;

TEST_F(ImportCheckTest, GoodPairsPass) {
    EXPECT_EQ(import_problem({}, {}), std::nullopt);
    const Files ten = layout(some_games(10));
    EXPECT_EQ(import_problem(ten.summary, ten.cube), std::nullopt);
    // A save cut short after its cube records leaves one cube more than the list names.
    Files longer = layout(some_games(3));
    longer.cube.resize(4 * kCubeBytes, 0);
    EXPECT_EQ(import_problem(longer.summary, longer.cube), std::nullopt);
}

TEST_F(ImportCheckTest, FilesTheGameWouldRefuseAreNamed) {
    const Files good = layout(some_games(3));
    Files torn = good;
    torn.summary.pop_back();
    Files torn_cube = good;
    torn_cube.cube.push_back(0);
    const Files eleven = layout(some_games(11));
    Files short_cube = good;
    short_cube.cube.resize(2 * kCubeBytes);
    Files bad_size = good;
    bad_size.summary[kSummaryLength + 32] = 11;  // DVNO of game 1
    Files bad_colour = good;
    bad_colour.cube[2 * kCubeBytes + 1] = 'x';  // a cell of game 2
    const struct {
        const char* what;
        Files files;
        std::string note;
    } cases[] = {
        {"torn summary", torn, "TAVIQ1.DAT is not a whole number of 58-byte game records."},
        {"torn cube", torn_cube, "TAVIQ2.DAT is not a whole number of 1536-byte cubes."},
        {"eleven games", eleven, "The files hold more than the 10 games the game keeps."},
        {"missing cube", short_cube,
         "TAVIQ1.DAT lists 3 games but TAVIQ2.DAT holds the cubes of 2."},
        {"damaged record", bad_size, "Game 1 of the files is damaged."},
        {"damaged cube", bad_colour, "Game 2 of the files is damaged."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(import_problem(c.files.summary, c.files.cube), c.note) << c.what;
    // Larger than ten games need: judged by the size before any byte is read.
    EXPECT_EQ(import_size_problem(50'000'000, 0),
              "The files hold more than the 10 games the game keeps.");
}

}  // namespace
}  // namespace riddle
