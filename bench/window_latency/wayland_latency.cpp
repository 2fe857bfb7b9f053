// SPDX-License-Identifier: GPL-2.0-or-later
// Times the real game's Wayland window against the floor of a Wayland client (wayland-floor: a
// wl_shm program that converts and commits a whole 640x480 frame on every key), one after the
// other on one compositor: weston 10 on its X11 backend (pixman renderer) in an Xvfb of its
// own, its output a 1024x768 X window, where the game opens at 640x480 as the floor does.
//   key -> pixels: from sending an XTEST key to the first X DAMAGE notification of weston's
//     output window after it, so through the whole path: the X server, weston's input, the
//     client, its commit, weston's repaint of its output. Median and 90th percentile of Down on
//     the main menu and of the face step 9 in an n = 10 game; the floor's, measured before and
//     after the game, pooled.
// Every latency is also given as a ratio to the floor's.
// Usage: wayland-latency [KEYS]  (keys per latency, 30 unless given; at least 20)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "damage_watch.h"
#include "latency.h"
#include "process.h"
#include "xvfb.h"

namespace riddle::e2e {
namespace {

using namespace std::chrono_literals;

constexpr int kOutputWidth = 1024;
constexpr int kOutputHeight = 768;
constexpr char kSocket[] = "wayland-latency";
constexpr auto kTitlePause = 7s;  // the title stays 8 s

// weston on its X11 backend, its output window watched from its start.
class Weston {
  public:
    Weston(const TempDir& dir, DamageWatch& watch) : runtime_(dir.path() / "runtime") {
        std::filesystem::create_directory(runtime_);
        std::filesystem::permissions(runtime_, std::filesystem::perms::owner_all);
        const std::filesystem::path config = runtime_ / "weston.ini";
        std::ofstream(config) << "[shell]\npanel-position=none\nbackground-color=0xff336699\n";
        watch.watch_next_window();
        server_ = std::make_unique<Child>(
            std::vector<std::string>{"weston", "--config=" + config.string(),
                                     "--backend=x11-backend.so", "--use-pixman", "--idle-time=0",
                                     "--socket=" + std::string(kSocket),
                                     "--width=" + std::to_string(kOutputWidth),
                                     "--height=" + std::to_string(kOutputHeight)},
            dir.path(),
            environment_with({"XDG_RUNTIME_DIR=" + runtime_.string(), "WAYLAND_DISPLAY="}),
            dir.path() / "weston.out", dir.path() / "weston.log");
        if (!watch.next(60s)) throw std::runtime_error("weston showed nothing within 60 s");
        watch.settle(kSettle);
        // XTEST keys go to the X window with the focus: weston's, which hands them to the
        // client it has activated.
        watch.focus();
    }

    std::vector<std::string> client_env(const std::filesystem::path& config_home) const {
        return environment_with({"XDG_RUNTIME_DIR=" + runtime_.string(),
                                 "WAYLAND_DISPLAY=" + std::string(kSocket),
                                 "XDG_CONFIG_HOME=" + config_home.string()});
    }

  private:
    std::filesystem::path runtime_;
    std::unique_ptr<Child> server_;
};

// Starts `argv` on weston and waits until its first pictures have settled.
std::unique_ptr<Child> start_client(const std::vector<std::string>& argv,
                                    const std::filesystem::path& dir, const Weston& weston,
                                    DamageWatch& watch) {
    std::filesystem::create_directory(dir);
    auto client = std::make_unique<Child>(argv, dir, weston.client_env(dir / "config"),
                                          dir / "out.txt", dir / "err.txt");
    if (!watch.next(60s)) throw std::runtime_error(argv[0] + " showed no picture within 60 s");
    watch.settle(kSettle);
    return client;
}

// Presses `key` and waits until its pictures have settled.
void press(DamageWatch& watch, const std::string& key) {
    watch.press(key);
    if (!watch.next(60s)) throw std::runtime_error("no picture after " + key);
    watch.settle(kSettle);
}

std::vector<double> floor_latencies(const TempDir& dir, const Weston& weston, DamageWatch& watch,
                                    int keys) {
    auto floor = start_client({RIDDLE_WAYLAND_FLOOR_PATH}, dir.path() / "floor", weston, watch);
    return key_latencies(watch, "space", keys);
}

void measure(int keys) {
    TempDir dir;
    Xvfb xvfb(dir.path(), kOutputWidth, kOutputHeight);
    setenv("DISPLAY", xvfb.display().c_str(), 1);
    std::printf("weston 10 (X11 backend, pixman) with a %dx%d output in Xvfb %s, load average %s\n",
                kOutputWidth, kOutputHeight, xvfb.display().c_str(), load_average().c_str());
    DamageWatch watch;
    const Weston weston(dir, watch);

    std::vector<double> floor = floor_latencies(dir, weston, watch, keys);

    const auto started = Clock::now();
    auto game = start_client({RIDDLE_GAME_PATH}, dir.path() / "game", weston, watch);
    // The menu, after the title's 8 s (before them, only the title and its frame are drawn).
    for (;;) {
        const auto shown = watch.next(60s);
        if (!shown) throw std::runtime_error("no main menu");
        if (*shown - started > kTitlePause) break;
    }
    watch.settle(kSettle);
    const auto menu = key_latencies(watch, "Down", keys);
    for (const std::string& key : keys_to_n10_game(keys)) press(watch, key);
    const auto face = key_latencies(watch, "9", keys);
    game.reset();
    watch.settle(kSettle);

    const std::vector<double> after = floor_latencies(dir, weston, watch, keys);
    floor.insert(floor.end(), after.begin(), after.end());
    const Figures floor_figures = figures(floor);
    std::printf("  %d keys per latency (the floor's: %d before the game, %d after)\n", keys, keys,
                keys);
    print_latency("floor: key -> pixels", floor, floor_figures);
    print_latency("game:  key -> pixels, menu (Down)", menu, floor_figures);
    print_latency("game:  key -> pixels, n = 10 face (9)", face, floor_figures);
    std::printf("  load average after: %s\n", load_average().c_str());
}

}  // namespace
}  // namespace riddle::e2e

int main(int argc, char** argv) {
    return riddle::e2e::benchmark_main(argc, argv, "wayland-latency", riddle::e2e::measure);
}
