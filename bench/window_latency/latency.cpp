// SPDX-License-Identifier: GPL-2.0-or-later
#include "latency.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace riddle::e2e {

Figures figures(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const auto rank = [&](double share) {
        const auto at = static_cast<std::size_t>(share * static_cast<double>(ms.size()) + 0.999);
        return ms[std::clamp<std::size_t>(at, 1, ms.size()) - 1];
    };
    return {rank(0.5), rank(0.9)};
}

std::string load_average() {
    std::ifstream file("/proc/loadavg");
    std::string one, five;
    file >> one >> five;
    return one + " " + five;
}

std::vector<double> key_latencies(DamageWatch& watch, const std::string& key, int count) {
    using Ms = std::chrono::duration<double, std::milli>;
    std::vector<double> ms;
    for (int i = 0; i < count; ++i) {
        watch.settle(kSettle);
        const auto sent = Clock::now();
        watch.press(key);
        const auto shown = watch.next(std::chrono::seconds(5));
        if (!shown) throw std::runtime_error("no picture after the key " + key);
        ms.push_back(Ms(*shown - sent).count());
    }
    return ms;
}

std::vector<std::string> keys_to_n10_game(int downs) {
    std::vector<std::string> keys;
    for (int i = downs % 4; i % 4 != 0; ++i) keys.emplace_back("Down");
    keys.emplace_back("Return");
    keys.insert(keys.end(), 8, "Right");
    keys.emplace_back("Return");
    return keys;
}

int benchmark_main(int argc, char** argv, const char* name, void (*measure)(int keys)) {
    const int keys = argc > 1 ? std::atoi(argv[1]) : 30;
    if (argc > 2 || keys < 20) {
        std::fprintf(stderr, "usage: %s [KEYS]  (at least 20 keys per latency)\n", name);
        return 2;
    }
    try {
        measure(keys);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name, error.what());
        return 1;
    }
    return 0;
}

void print_latency(const char* what, const std::vector<double>& ms, const Figures& floor) {
    const Figures f = figures(ms);
    std::printf("  %-38s median %6.2f ms (%.2fx)   p90 %6.2f ms (%.2fx)\n", what, f.median,
                f.median / floor.median, f.p90, f.p90 / floor.p90);
}

}  // namespace riddle::e2e
