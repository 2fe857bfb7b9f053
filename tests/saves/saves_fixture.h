// SPDX-License-Identifier: GPL-2.0-or-later
// The saved-game tests' fixture: every test runs in a fresh temporary working directory with
// the game's tile, and helpers to make games, put files in place and read the screen's texts.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/state.h"
#include "saves/cube_records.h"
#include "saves/record_file.h"
#include "saves/save_game.h"
#include "saves/save_lock.h"
#include "saves/summary_record.h"
#include "screen/raster_checks.h"
#include "screen/screen.h"
#include "store/files/fault_hook.h"
#include "store/files/file_access.h"
#include "support/fixture.h"
#include "support/text_cells.h"

namespace riddle {

// A saved game: its summary record and the 1536 bytes of its cube records.
struct Game {
    STOCKITEM summary;
    Bytes cube;
};

// Fills C for n with face colours picked by `seed` (0: the solved cube).
inline void fill_faces(int n, int seed) {
    C.create(n);
    for (int f = 1; f <= 6; ++f)
        for (int q = 1; q <= n * n; ++q)
            C(f, q) = static_cast<float>(seed == 0 ? f : (f * 7 + q * seed) % 6 + 1);
}

inline Game make_game(int recno, int n, int dific, const std::string& name, int seed,
                      const std::string& rmks = "") {
    Game game;
    game.summary.RECNO = static_cast<std::int16_t>(recno);
    set_field(game.summary.NAME, name);
    game.summary.DVNO = static_cast<std::int16_t>(n);
    game.summary.DIFIC = static_cast<std::int16_t>(dific);
    set_field(game.summary.START, "03-05-2026");
    set_field(game.summary.TIME, "00:0" + std::to_string(recno % 10) + ":15");
    set_field(game.summary.RMKS, rmks);
    fill_faces(n, seed);
    game.cube.resize(kCubeBytes);
    encode_cube(C, n, game.cube.data());
    return game;
}

// Games 1..count with different sizes, names and cubes.
inline std::vector<Game> some_games(int count) {
    std::vector<Game> games;
    for (int k = 1; k <= count; ++k)
        games.push_back(make_game(k, 2 + k % 9, 1 + k % 5, "Player " + std::to_string(k), k));
    return games;
}

inline Bytes summary_bytes(const STOCKITEM& item) {
    Bytes bytes(kSummaryLength);
    encode_summary(item, bytes.data());
    return bytes;
}

inline Bytes file_bytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void write_file(const std::string& name, const Bytes& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// The regular files below `top`, by their paths below it, and their contents; lock files aside.
inline std::map<std::string, Bytes> files_below(const std::filesystem::path& top) {
    std::map<std::string, Bytes> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top))
        if (entry.is_regular_file() && !entry.is_symlink() && entry.path().filename() != kLockFile)
            files[std::filesystem::relative(entry.path(), top).string()] =
                file_bytes(entry.path().string());
    return files;
}

// The contents of the two saved-game files.
struct Files {
    Bytes summary;
    Bytes cube;
    bool operator==(const Files&) const = default;
};

inline void PrintTo(const Files& files, std::ostream* out) {
    *out << "summary of " << files.summary.size() << " bytes, cube of " << files.cube.size()
         << " bytes";
}

inline Files files_on_disk() {
    return Files{file_bytes(kSummaryFile), file_bytes(kCubeFile)};
}

// The files holding `games`, as the program lays them out.
inline Files layout(const std::vector<Game>& games) {
    Files files;
    for (const Game& game : games) {
        const Bytes record = summary_bytes(game.summary);
        files.summary.insert(files.summary.end(), record.begin(), record.end());
        files.cube.insert(files.cube.end(), game.cube.begin(), game.cube.end());
    }
    return files;
}

inline void write_games(const std::vector<Game>& games) {
    const Files files = layout(games);
    write_file(kSummaryFile, files.summary);
    write_file(kCubeFile, files.cube);
}

// The bytes of game k (1-based) in a file whose games take `length` bytes each; empty when the
// file ends before.
inline Bytes game_slice(const Bytes& file, int k, std::size_t length) {
    const std::size_t from = static_cast<std::size_t>(k - 1) * length;
    if (file.size() < from + length) return {};
    return Bytes(file.begin() + static_cast<std::ptrdiff_t>(from),
                 file.begin() + static_cast<std::ptrdiff_t>(from + length));
}

// The table grid and outline of the saved-game list, which overdraw the texts' last pixel rows.
inline bool on_list_lines(int x, int y) {
    for (int gx : {30, 55, 295, 343, 391, 471, 559, 591})
        if (x == gx && y >= 95 && y <= 271) return true;
    return x >= 30 && x <= 591 && y >= 95 && y <= 271 && (y - 95) % 16 == 0;
}

// Whether the text cells from (row, column) show `text` in `colour` on black, pixel for pixel
// (pixels of the list's lines excepted).
inline testing::AssertionResult shows_text(int row, int column, const std::string& text,
                                           int colour) {
    return text_shown(row, column, text, colour, on_list_lines);
}

// A new directory of the test's own under the system's temporary directory.
inline std::filesystem::path fresh_directory() {
    std::random_device random;
    for (;;) {
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("riddle-saves-" + std::to_string(random()));
        if (std::filesystem::create_directory(dir)) return dir;
    }
}

class SavesTest : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        home_ = std::filesystem::current_path();
        dir_ = fresh_directory();
        std::filesystem::current_path(dir_);
        PATTERN = game_tile();
        STOCKRECORD = STOCKITEM{};
        set_color(7);
    }

    void TearDown() override {
        set_fault_hook(nullptr);
        std::filesystem::current_path(home_);
        std::filesystem::remove_all(dir_);
        HeadlessTest::TearDown();
    }

    // Saves `game` as a new game, as the main flow does.
    static void save_new(const Game& game) {
        STOCKRECORD = game.summary;
        STOCKRECORD.RECNO = 0;
        CAT = game.summary.DVNO;
        fill_faces(game.summary.DVNO, 3);
        float rcno = 0;
        KAKIDASI1(rcno, C, CAT, STOCKRECORD);
    }

    // Another program holding the lock over a cut-short commit: the game says so, and leaves
    // the saved games alone before it has created or settled anything.
    void expect_left_alone_as_in_use() {
        write_file(kCommitMark, Bytes{'x'});
        bool shown = false;
        at_pause([&] {
            shown =
                shows_text(12, 13, "The saved games are in use by another copy of the game.", 7);
        });
        EXPECT_FALSE(own_saved_games());
        EXPECT_TRUE(shown);
        EXPECT_TRUE(screen_blank());
        EXPECT_TRUE(std::filesystem::exists(kCommitMark));
        EXPECT_FALSE(std::filesystem::exists(kSummaryFile));
    }

    // That program gone: the lock is taken and the cut-short commit finished, and taking it
    // again changes nothing.
    void expect_owned_once_free() {
        EXPECT_TRUE(own_saved_games());
        EXPECT_FALSE(std::filesystem::exists(kCommitMark));
        EXPECT_TRUE(own_saved_games()) << "a program that owns them owns them again";
        EXPECT_TRUE(backend.log_lines().empty());
    }

    // Runs `shown` at every pause wait point (the short messages), and types the next of
    // `keys` at every input wait point, as a player does once the screen is up.
    template <class Check>
    void at_pause(Check shown, std::vector<std::string> keys = {}) {
        backend.set_wait_hook([this, shown, keys, next = std::size_t{0}](WaitKind kind) mutable {
            if (kind == WaitKind::Pause) shown();
            if (kind != WaitKind::Input) return;
            if (next == keys.size()) throw InputExhausted{};
            press(keys[next++]);
        });
    }

    // Types `keys` ahead and runs a screen routine; false when it was still waiting for a key
    // after them.
    template <class Routine>
    bool finishes(std::initializer_list<const char*> keys, Routine routine) {
        for (const char* key : keys) press(key);
        try {
            routine();
        } catch (const InputExhausted&) {
            return false;
        }
        return true;
    }

    // Runs `work` and stops it right before its rename `renames` + 1 (after both renames: right
    // before the mark's removal), as a program's end would.
    static void stop_after_renames(const std::function<void()>& work, int renames) {
        struct Stop {};
        set_fault_hook([renames, seen = 0](FileStep step, const std::string& name) mutable {
            if (step == FileStep::Rename && seen++ == renames) throw Stop{};
            if (step == FileStep::Remove && name.ends_with(".CMT")) throw Stop{};
            return 0;
        });
        EXPECT_THROW(work(), Stop);
        set_fault_hook(nullptr);
    }

    // A start in `dir`: it owns the saved games there and says nothing.
    void start_quietly_in(const std::filesystem::path& dir) {
        std::filesystem::current_path(dir);
        bool told = false;
        at_pause([&] { told = true; });
        EXPECT_TRUE(own_saved_games());
        EXPECT_FALSE(told) << "a notice at the start in " << dir;
        EXPECT_TRUE(backend.log_lines().empty());
        backend.set_wait_hook(nullptr);
    }

    int boxes() const {
        int found = 0;
        for (const std::string& line : backend.log_lines())
            if (line.rfind("box Unhandled Error #", 0) == 0) ++found;
        return found;
    }

    std::filesystem::path home_;
    std::filesystem::path dir_;
};

}  // namespace riddle
