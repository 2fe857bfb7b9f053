// SPDX-License-Identifier: GPL-2.0-or-later
// What a backend that keeps the files itself (the web page) is handed: the two files, once per
// save, clean-up or finished commit, with no stage or commit mark left beside them; nothing
// when a change fails before its mark.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "saves/clean_up.h"
#include "saves_fixture.h"
#include "store/files/fault_hook.h"

namespace riddle {
namespace {

using Listing = std::set<std::string>;

// The headless backend, listing the working directory each time the files are handed over.
class KeepingBackend : public HeadlessPlatform {
  public:
    void files_flushed() override {
        Listing names;
        for (const auto& entry : std::filesystem::directory_iterator("."))
            names.insert(entry.path().filename().string());
        handed.push_back(names);
    }
    std::vector<Listing> handed;
};

class HandOverTest : public SavesTest {
  protected:
    void SetUp() override {
        SavesTest::SetUp();
        set_platform(&keeping);
    }

    // `count` hand-overs, each of exactly the two files.
    std::vector<Listing> two_files(std::size_t count) const {
        return std::vector<Listing>(count, Listing{kSummaryFile, kCubeFile});
    }

    KeepingBackend keeping;
};

TEST_F(HandOverTest, EachSaveAndCleanUpHandsOverTheTwoFilesOnce) {
    write_games(some_games(2));
    save_new(make_game(0, 3, 1, "New", 1));
    EXPECT_EQ(keeping.handed, two_files(1)) << "a new game";
    float rcno = 3;
    KAKIDASI1(rcno, C, CAT, STOCKRECORD);
    EXPECT_EQ(keeping.handed, two_files(2)) << "the same game saved again";
    for (const char* key : {"Enter", "Esc"}) press(key);
    MDRI = 0;
    DEETASEIRI(MDRI);
    EXPECT_EQ(keeping.handed, two_files(3)) << "a game deleted";
    EXPECT_EQ(file_bytes(kSummaryFile).size(), 2 * kSummaryLength);
}

TEST_F(HandOverTest, AFinishedCommitIsHandedOverAndAFailedSaveIsNot) {
    const std::vector<Game> games = some_games(2);
    const Files files = layout(games);
    write_file(kSummaryStage, files.summary);
    write_file(kCubeStage, files.cube);
    const std::string mark =
        kCubeStage + " " + kCubeFile + "\n" + kSummaryStage + " " + kSummaryFile + "\n";
    write_file(kCommitMark, Bytes(mark.begin(), mark.end()));
    EXPECT_FALSE(settle_saved_games());
    EXPECT_EQ(keeping.handed, two_files(1));
    EXPECT_EQ(files_on_disk(), files);

    // The mark cannot be written: the save fails, its box is answered Yes, the files stay.
    set_fault_hook([](FileStep step, const std::string& name) {
        return step == FileStep::Write && name == kCommitMark ? EIO : 0;
    });
    keeping.queue_answer(true);
    save_new(make_game(0, 4, 2, "Lost", 2));
    EXPECT_EQ(keeping.handed, two_files(1));
    EXPECT_EQ(files_on_disk(), files);
}

}  // namespace
}  // namespace riddle
