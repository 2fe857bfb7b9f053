// SPDX-License-Identifier: GPL-2.0-or-later
// Not on Windows: the pairs are made with symbolic links.
// Pairs of save files whose real files share one directory, each through links of its own: a
// change of one pair cut short at any rename is finished or undone by that pair's own start,
// and left alone by the other's, which keeps its games; no pair ends with another's cube.
#include <filesystem>
#include <functional>
#include <map>

#include "saves/clean_up.h"
#include "saves/save_game.h"
#include "saves_fixture.h"

namespace riddle {
namespace {

namespace fs = std::filesystem;

class PairsApartTest : public SavesTest {
  protected:
    // A change of the pair of the working directory.
    struct Work {
        const char* name;
        std::function<void()> run;
    };

    static std::vector<Work> works() {
        return {{"a clean-up", [] { report_if_failed(delete_saved_game(1), "DEETASEIRI"); }},
                {"a continued game's save", [] {
                     const Game game = make_game(2, 5, 2, "Bob", 4);
                     STOCKRECORD = game.summary;
                     CAT = game.summary.DVNO;
                     fill_faces(game.summary.DVNO, 6);
                     float rcno = 2;
                     KAKIDASI1(rcno, C, CAT, STOCKRECORD);
                 }}};
    }

    // Runs `work` in `dir` and stops it right before its rename `renames` + 1.
    static void stop_in(const fs::path& dir, const Work& work, int renames) {
        fs::current_path(dir);
        stop_after_renames(work.run, renames);
    }

    static Files pair_of(const fs::path& dir) {
        return Files{file_bytes((dir / kSummaryFile).string()),
                     file_bytes((dir / kCubeFile).string())};
    }

    // Puts `files` in place as the pair of `dir`, at the targets of its links.
    static void put_pair(const fs::path& dir, const Files& files) {
        write_file(fs::canonical(dir / kSummaryFile).string(), files.summary);
        write_file(fs::canonical(dir / kCubeFile).string(), files.cube);
    }

    // For each work of `owner`'s pair stopped at each rename, a start in `other`: it leaves
    // `owner`'s files, stages and mark as they are and keeps its own games; then `owner`'s
    // start ends the change as the whole work would have.
    void check(const fs::path& owner, const fs::path& other, const std::vector<fs::path>& links) {
        const fs::path top = dir_;
        const std::map<std::string, Bytes> clean = files_below(top);
        const Files before = pair_of(owner);
        const Files others = pair_of(other);
        for (const Work& work : works()) {
            fs::current_path(owner);
            work.run();
            const Files after = pair_of(owner);
            ASSERT_NE(after, before) << work.name;
            for (int renames = 0; renames <= 2; ++renames) {
                SCOPED_TRACE(std::string(work.name) + " stopped after " + std::to_string(renames) +
                             " renames");
                put_pair(owner, before);
                put_pair(other, others);
                stop_in(owner, work, renames);
                const std::map<std::string, Bytes> cut = files_below(top);
                start_quietly_in(other);
                EXPECT_EQ(files_below(top), cut) << "the other pair's start changed files";
                EXPECT_EQ(pair_of(other), others);
                start_quietly_in(owner);
                // The mark landed with both stages whole: the commit goes on.
                EXPECT_EQ(pair_of(owner), after);
                EXPECT_EQ(pair_of(other), others);
                put_pair(owner, before);
                EXPECT_EQ(files_below(top), clean) << "left behind";
                for (const fs::path& link : links) EXPECT_TRUE(fs::is_symlink(top / link)) << link;
            }
        }
        fs::current_path(top);
    }
};

// Directory t holds its pair as real files; b's files are links to ../t/b1.dat and
// ../t/b2.dat. Each pair's change cut short, the other pair's start first.
TEST_F(PairsApartTest, TwoPairsWhoseRealFilesShareADirectory) {
    fs::create_directories("t");
    fs::create_directories("b");
    fs::create_symlink("../t/b1.dat", "b/" + kSummaryFile);
    fs::create_symlink("../t/b2.dat", "b/" + kCubeFile);
    fs::current_path("t");
    write_games(some_games(3));
    fs::current_path("../b");
    write_games({make_game(1, 6, 1, "Dan", 5), make_game(2, 3, 1, "Eve", 2)});
    fs::current_path(dir_);
    ASSERT_TRUE(fs::is_regular_file("t/b1.dat"));
    check(dir_ / "t", dir_ / "b", {"b/" + kSummaryFile, "b/" + kCubeFile});
    check(dir_ / "b", dir_ / "t", {"b/" + kSummaryFile, "b/" + kCubeFile});
}

// e's files link into d, whose own files link on to x: a change of e's pair leaves its mark in
// d, the working directory of d's start, which leaves it alone (only an older copy's mark of
// the names alone is taken from the working directory) and says nothing.
TEST_F(PairsApartTest, AMarkInALinkedWorkingDirectoryIsLeftToItsPair) {
    for (const char* dir : {"d", "e", "x"}) fs::create_directories(dir);
    fs::create_symlink("../d/e1.dat", "e/" + kSummaryFile);
    fs::create_symlink("../d/e2.dat", "e/" + kCubeFile);
    fs::create_symlink("../x/d1.dat", "d/" + kSummaryFile);
    fs::create_symlink("../x/d2.dat", "d/" + kCubeFile);
    fs::current_path("e");
    write_games(some_games(3));
    fs::current_path("../d");
    write_games({make_game(1, 6, 1, "Dan", 5)});
    fs::current_path(dir_);
    const std::vector<fs::path> links = {"e/" + kSummaryFile, "e/" + kCubeFile, "d/" + kSummaryFile,
                                         "d/" + kCubeFile};
    check(dir_ / "e", dir_ / "d", links);

    // A mark with sums in d's working directory, as an older copy of the game left e's there:
    // not d's to settle.
    fs::current_path("e");
    stop_in(dir_ / "e", works().front(), 1);
    fs::copy_file(dir_ / "d/e1.dat.CMT", dir_ / "d" / kCommitMark);
    const std::map<std::string, Bytes> cut = files_below(dir_);
    start_quietly_in(dir_ / "d");
    EXPECT_EQ(files_below(dir_), cut);
}

}  // namespace
}  // namespace riddle
