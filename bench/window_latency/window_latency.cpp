// SPDX-License-Identifier: GPL-2.0-or-later
// Times the real game's window against the floor of its drawing stack (window-floor: a
// freeglut program that converts, uploads and shows a whole frame on every key), each in an
// Xvfb of its own, at scale 1 (a 1024x768 screen) and scale 2 (1920x1080):
//   start -> first frame: from starting the program to the window's first X DAMAGE
//     notification (median and 90th percentile of 5 starts each, the two taking turns);
//   key -> pixels: from sending an XTEST key to the first notification after it (median and
//     90th percentile), for Down on the main menu and for the face step 9 in an n = 10 game;
//   wake-ups: voluntary context switches of all the program's threads per second over 5 s of
//     waiting (on the menu and in play).
// Every latency is also given as a ratio to the floor's in the same X server.
// Usage: window-latency [KEYS]  (keys per latency, 30 unless given; at least 20)
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "damage_watch.h"
#include "latency.h"
#include "process.h"
#include "xvfb.h"

namespace riddle::e2e {
namespace {

using namespace std::chrono_literals;
using Ms = std::chrono::duration<double, std::milli>;

constexpr auto kWaiting = 5s;
constexpr int kStarts = 5;  // start -> first frame: the median of this many starts of each
// A program under measurement, its window watched from the start.
class Measured {
  public:
    Measured(const std::vector<std::string>& argv, const std::filesystem::path& dir) {
        watch_.watch_next_window();
        const auto start = Clock::now();
        program_ = std::make_unique<Child>(argv, dir, environment_with({}), dir / "out.txt",
                                           dir / "err.txt");
        const auto first = watch_.next(60s);
        if (!first) throw std::runtime_error(argv[0] + " showed no picture within 60 s");
        first_frame_ms_ = Ms(*first - start).count();
    }

    double first_frame_ms() const { return first_frame_ms_; }
    DamageWatch& watch() { return watch_; }

    // Waits for the next picture, then until the program has drawn all it will.
    void await_picture(const std::string& what) {
        if (!watch_.next(60s)) throw std::runtime_error("no picture: " + what);
        watch_.settle(kSettle);
    }

    // Presses `key` and waits for its picture.
    void press(const std::string& key) {
        watch_.press(key);
        await_picture("after " + key);
    }

    // Key -> pixels of `count` presses of `key`, in ms.
    std::vector<double> latencies(const std::string& key, int count) {
        return key_latencies(watch_, key, count);
    }

    // Wake-ups a second of all the program's threads while it waits.
    double wake_ups_per_second() {
        watch_.settle(kSettle);
        const long long before = program_->voluntary_switches();
        std::this_thread::sleep_for(kWaiting);
        return static_cast<double>(program_->voluntary_switches() - before) /
               std::chrono::duration<double>(kWaiting).count();
    }

  private:
    DamageWatch watch_;
    std::unique_ptr<Child> program_;
    double first_frame_ms_ = 0;
};

void measure_screen(int width, int height, int scale, int keys) {
    TempDir dir;
    Xvfb xvfb(dir.path(), width, height);
    setenv("DISPLAY", xvfb.display().c_str(), 1);
    std::printf("scale %d: %dx%d screen (Xvfb %s), load average %s\n", scale, width, height,
                xvfb.display().c_str(), load_average().c_str());

    const std::filesystem::path game_dir = dir.path() / "game";
    const std::filesystem::path floor_dir = dir.path() / "floor";
    std::filesystem::create_directory(game_dir);
    std::filesystem::create_directory(floor_dir);
    auto game = std::make_unique<Measured>(std::vector<std::string>{RIDDLE_GAME_PATH}, game_dir);
    const auto [window_width, window_height] = game->watch().window_size();
    const std::vector<std::string> floor_command = {RIDDLE_FLOOR_PATH, std::to_string(window_width),
                                                    std::to_string(window_height)};
    game->watch().focus();
    // The title (an expose may show it twice), then the menu after the title's 8 s.
    game->watch().settle(kSettle);
    game->await_picture("the main menu");
    const auto menu = game->latencies("Down", keys);
    const double menu_wake_ups = game->wake_ups_per_second();
    for (const std::string& key : keys_to_n10_game(keys)) game->press(key);
    const auto face = game->latencies("9", keys);
    const double play_wake_ups = game->wake_ups_per_second();
    game.reset();

    auto floor = std::make_unique<Measured>(floor_command, floor_dir);
    floor->watch().focus();
    floor->watch().settle(kSettle);
    const auto floor_keys = floor->latencies("space", keys);
    const double floor_wake_ups = floor->wake_ups_per_second();
    floor.reset();

    // Starts of the two in turn, each ended after its first frame.
    std::vector<double> game_starts, floor_starts;
    for (int i = 0; i < kStarts; ++i) {
        game_starts.push_back(Measured({RIDDLE_GAME_PATH}, game_dir).first_frame_ms());
        floor_starts.push_back(Measured(floor_command, floor_dir).first_frame_ms());
    }
    const Figures floor_figures = figures(floor_keys);

    std::printf("  window %dx%d, %d keys per latency, %d starts of each\n", window_width,
                window_height, keys, kStarts);
    const Figures game_start = figures(game_starts);
    const Figures floor_start = figures(floor_starts);
    std::printf("  %-38s median %6.0f ms   p90 %6.0f ms\n", "floor: start -> first frame",
                floor_start.median, floor_start.p90);
    std::printf("  %-38s median %6.0f ms   p90 %6.0f ms   (median: floor %+.0f ms)\n",
                "game:  start -> first frame", game_start.median, game_start.p90,
                game_start.median - floor_start.median);
    print_latency("floor: key -> pixels", floor_keys, floor_figures);
    print_latency("game:  key -> pixels, menu (Down)", menu, floor_figures);
    print_latency("game:  key -> pixels, n = 10 face (9)", face, floor_figures);
    std::printf(
        "  wake-ups a second while waiting: game %.1f on the menu, %.1f in play; floor "
        "%.1f\n",
        menu_wake_ups, play_wake_ups, floor_wake_ups);
    std::printf("  load average after: %s\n", load_average().c_str());
}

void measure(int keys) {
    measure_screen(1024, 768, 1, keys);
    measure_screen(1920, 1080, 2, keys);
}

}  // namespace
}  // namespace riddle::e2e

int main(int argc, char** argv) {
    return riddle::e2e::benchmark_main(argc, argv, "window-latency", riddle::e2e::measure);
}
