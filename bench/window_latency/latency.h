// SPDX-License-Identifier: GPL-2.0-or-later
// What the window benchmarks share: key -> pixels timed through X DAMAGE, its median and 90th
// percentile, and the machine's load average printed beside the figures.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "damage_watch.h"

namespace riddle::e2e {

// No picture for this long: the program has drawn all it will.
inline constexpr std::chrono::milliseconds kSettle{60};

struct Figures {
    double median = 0;
    double p90 = 0;
};

// The median and the 90th percentile (nearest rank) of `ms`, which must not be empty.
Figures figures(std::vector<double> ms);

// /proc/loadavg's averages over 1 and 5 minutes.
std::string load_average();

// Key -> pixels of `count` presses of `key` (an X keysym name), in ms: from sending the key to
// the watched window's first picture after it, each once the pictures have settled.
std::vector<double> key_latencies(DamageWatch& watch, const std::string& key, int count);

// The keys from the main menu, after `downs` presses of Down there, to a new exercise game at
// n = 10: back to entry 1 (the menu wraps round its 4 entries), divisions 2 -> 10, difficulty 0.
std::vector<std::string> keys_to_n10_game(int downs);

// A benchmark's main: `measure` with the keys per latency of the one optional argument (30
// unless given; at least 20), its failure on stderr; the exit status.
int benchmark_main(int argc, char** argv, const char* name, void (*measure)(int keys));

// One line: the median and the 90th percentile of `ms`, each also as a ratio to `floor`'s.
void print_latency(const char* what, const std::vector<double>& ms, const Figures& floor);

}  // namespace riddle::e2e
