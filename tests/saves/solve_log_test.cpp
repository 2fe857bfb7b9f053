// SPDX-License-Identifier: GPL-2.0-or-later
#include "saves/solve_log.h"

#include <gtest/gtest.h>

#include "core/scramble.h"
#include "core/state.h"
#include "core/turn_selection.h"

namespace riddle {
namespace {

// Checks that a solve log survives writing and reading, that altered texts are refused, and that a
// replay finds where in a log a saved cube fits. The tests share this sample: two turns, then an
// undo and a redo, which leave both turns standing. The altered texts are made by searching for
// the sample's own values, so a value changed here must be changed there too.
SolveLog sample_log() {
    SolveLog log;
    log.n = 3;
    log.difficulty = 2;
    log.name = std::string("M\x81ller") + std::string(24, ' ');
    log.start = "03-05-2026";
    log.passes = 11;
    log.events = {{SolveEventKind::Turn, 0, {'4', 1, 1, 1}},
                  {SolveEventKind::Turn, 1500, {'8', 2, 3, 1}},
                  {SolveEventKind::Undo, 2100, {}},
                  {SolveEventKind::Redo, 2500, {}}};
    return log;
}

TEST(SolveLog, ALogReadsBackAsItWasWrittenAndACutOffLastLineIsLeftOut) {
    const SolveLog log = sample_log();
    const std::string text = encode_solve_log(log);
    EXPECT_EQ(decode_solve_log(text), log);
    SolveLog shorter = log;
    shorter.events.pop_back();
    // The cut falls in the redo's line; the three events before it are kept.
    EXPECT_EQ(decode_solve_log(text.substr(0, text.size() - 3)), shorter);
    SolveLog from = log;
    from.passes = 0;
    // A size 3 cube has 6 * 9 = 54 stickers; here they take the place of the scramble, so passes
    // is 0.
    from.from = std::string(54, '3');
    EXPECT_EQ(decode_solve_log(encode_solve_log(from)), from);
}

TEST(SolveLog, ATextThatIsNoLogIsRefused) {
    const std::string text = encode_solve_log(sample_log());
    const auto changed = [&](std::string_view from, std::string_view to) {
        // `from` must occur in the text, or `find` gives npos and `replace` throws.
        std::string t = text;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    for (const std::string& bad :
         {std::string(), text.substr(0, 40), changed("solve log 1", "solve log 9"),
          changed("size 3", "size 11"), changed("difficulty 2", "difficulty 0"),
          changed("t 0 4", "t 0 5"), changed("t 1500 8 2 3 1", "t 1500 8 2 4 1"),
          changed("u 2100", "x 2100"), changed("r 2500", "r -1"),
          changed("scramble 11", "from 1234")})
        EXPECT_FALSE(decode_solve_log(bad)) << bad;
}

// The replay fits where the cube equals the saved one; a log ahead of the save (written after
// a turn the save does not hold) fits at the save, with the history as it stood there.
TEST(SolveLog, AReplayFitsTheSavedCubeWhereItLastEqualsIt) {
    SolveLog log = sample_log();
    K = 4;
    CSX = CSY = 2;
    CAT = 3;
    set_up_solved_cube(A, C, CAT);
    float passes = 11;
    RANDOMKAITEN(CAT, passes);
    // The same numbers as the log's first turn, then its second.
    K = 1, CSX = 1, CSY = 1;
    turn_key('4');
    K = 2, CSX = 3, CSY = 1;
    turn_key('8');
    const auto saved = [] {
        FaceTable faces;
        faces.create(3);
        for (int f = 1; f <= 6; ++f)
            for (int r = 1; r <= 3; ++r)
                for (int c = 1; c <= 3; ++c) {
                    const CubeCell at = face_cell(f, r, c, 3);
                    // Row by row: row 2, column 3 goes to 6.
                    faces(f, (r - 1) * 3 + c) = A(at.x, at.y, at.z);
                }
        return faces;
    }();
    K = 4, CSX = 2, CSY = 2;
    TurnHistory history;
    // The cube equals the saved one after event 2 and again after the redo, event 4; the later
    // match counts.
    EXPECT_EQ(replay_solve_log(log, saved, history), 4u);
    EXPECT_EQ(history.standing(), 2u);
    EXPECT_EQ(K, 4);
    EXPECT_EQ(CSX, 2);
    log.events.push_back({SolveEventKind::Turn, 3000, {'6', 1, 2, 2}});
    EXPECT_EQ(replay_solve_log(log, saved, history), 4u);
    EXPECT_EQ(history.standing(), 2u);
    // With another first turn, the replay never meets the saved cube.
    log.events.front().step.key = '2';
    EXPECT_FALSE(replay_solve_log(log, saved, history));
    // There is no fixture here to clear these shared tables.
    A.destroy();
    C.destroy();
}

}  // namespace
}  // namespace riddle
