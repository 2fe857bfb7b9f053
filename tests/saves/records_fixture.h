// SPDX-License-Identifier: GPL-2.0-or-later
// A record of the records' tests: a game of size `n` and `difficulty` completed in `seconds`
// with `turns` turns standing, by `name` on `date`, from a scramble of 6 passes.
#pragma once

#include <string>

#include "saves/records.h"

namespace riddle {

inline SolveRecord record_of(int n, int difficulty, int seconds, int turns,
                             const std::string& name = "Ann",
                             const std::string& date = "01-04-2027") {
    SolveRecord record;
    record.log.n = n;
    record.log.difficulty = difficulty;
    record.log.name = name + std::string(30 - name.size(), ' ');
    record.log.start = "01-03-2027";
    record.log.passes = 6;
    record.log.events = {{SolveEventKind::Turn, 1200, {'4', 1, 1, 1}},
                         {SolveEventKind::Undo, 2000, {}}};
    record.seconds = seconds;
    record.turns = turns;
    record.date = date;
    return record;
}

}  // namespace riddle
