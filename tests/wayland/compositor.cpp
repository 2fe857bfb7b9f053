// SPDX-License-Identifier: GPL-2.0-or-later
#include "compositor.h"

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <stdexcept>
#include <thread>

#include "x_client.h"
#include "xvfb.h"

namespace riddle::e2e {

namespace {

using namespace std::chrono_literals;

constexpr int kOutputWidth = 1920;
constexpr int kOutputHeight = 1080;
constexpr auto kStartTimeout = 20s;
constexpr auto kToolTimeout = 20s;
// Debian's Python, which has python3-dbus (not one earlier in PATH).
constexpr char kSystemPython[] = "/usr/bin/python3";

bool on_path(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string rest = path != nullptr ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= rest.size();) {
        const std::size_t end = std::min(rest.find(':', start), rest.size());
        if (access((rest.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

constexpr char kKWin[] = "/usr/bin/kwin_wayland";

// The user a root test runs sway as.
const passwd* unprivileged_user() {
    return getpwnam("nobody");
}

}  // namespace

std::optional<std::string> Compositor::missing(CompositorKind kind) {
    std::vector<std::string> programs;
    switch (kind) {
        case CompositorKind::Weston:
            programs = {"weston", "weston-screenshooter"};
            break;
        case CompositorKind::WestonOnX:
            programs = {"weston", "weston-screenshooter", "Xvfb"};
            break;
        case CompositorKind::Sway:
            programs = {"sway", "swaymsg", "grim", "wtype", "setpriv"};
            break;
        case CompositorKind::KWin:
            programs = {"dbus-daemon"};
            if (!std::filesystem::exists(kKWin))
                return std::string("kwin_wayland is not installed (scripts/setup installs it)");
            if (!std::filesystem::exists(kSystemPython) ||
                Child({kSystemPython, "-c", "import dbus"}, "/", environment_with({}), "/dev/null",
                      "/dev/null")
                        .wait(kToolTimeout) != 0)
                return std::string(
                    "KWin's screenshots need python3-dbus (scripts/setup installs it)");
            break;
    }
    for (const std::string& program : programs)
        if (!on_path(program)) return program + " is not installed (scripts/setup installs it)";
    if (kind == CompositorKind::Sway && geteuid() == 0 && unprivileged_user() == nullptr)
        return std::string("sway refuses root, and there is no user nobody to run it as");
    return std::nullopt;
}

Compositor::Compositor(CompositorKind kind, const std::string& scale,
                       const std::filesystem::path& directory)
    : kind_(kind), dir_(directory / "runtime") {
    std::filesystem::create_directory(dir_);
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
    std::vector<std::string> argv;
    std::vector<std::string> env = {"XDG_RUNTIME_DIR=" + dir_.string()};
    if (kind == CompositorKind::Weston || kind == CompositorKind::WestonOnX) {
        socket_ = "wayland-riddle";
        const std::filesystem::path config = dir_ / "weston.ini";
        std::ofstream(config) << "[shell]\npanel-position=none\nbackground-color=0xff" << std::hex
                              << kDesktop << "\n";
        if (kind == CompositorKind::WestonOnX) {
            xvfb_ = std::make_unique<Xvfb>(directory, kOutputWidth, kOutputHeight);
            x_ = std::make_unique<XClient>(xvfb_->display());
            env.push_back("DISPLAY=" + xvfb_->display());
        }
        argv = {"weston", "--config=" + config.string(),
                kind == CompositorKind::Weston ? "--backend=headless-backend.so"
                                               : "--backend=x11-backend.so",
                "--use-pixman",
                "--debug",  // the screenshooter's protocol
                "--idle-time=0", "--socket=" + socket_,
                // weston's output is sized in logical pixels.
                "--width=" + std::to_string(kOutputWidth / std::stoi(scale)),
                "--height=" + std::to_string(kOutputHeight / std::stoi(scale)), "--scale=" + scale};
        env.push_back("WAYLAND_DISPLAY=");
    } else if (kind == CompositorKind::KWin) {
        // A session bus of its own, for the screenshots.
        const std::string bus = "unix:path=" + (dir_ / "bus").string();
        bus_ = std::make_unique<Child>(
            std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                     "--address=" + bus},
            dir_, environment_with({}), directory / "bus.out", directory / "bus.log");
        // The sandboxes tests run in refuse binaries with file capabilities, as kwin_wayland
        // has: a copy has none. Its name must stay kwin_wayland, which its Qt platform asks.
        std::filesystem::create_directory(dir_ / "bin");
        std::filesystem::copy_file(kKWin, dir_ / "bin" / "kwin_wayland");
        // The window at the output's top-left corner without a frame, so that the screenshot
        // shows where its buffer lies.
        std::filesystem::create_directory(dir_ / "config");
        std::ofstream(dir_ / "config" / "kwinrulesrc")
            << "[General]\ncount=1\nrules=1\n\n[1]\nDescription=riddle\nwmclass=twisting-riddle\n"
               "wmclassmatch=1\nposition=0,0\npositionrule=2\nnoborder=true\nnoborderrule=2\n";
        socket_ = "wayland-riddle";
        const double factor = std::stod(scale);
        argv = {(dir_ / "bin" / "kwin_wayland").string(), "--virtual", "--socket", socket_,
                "--scale", scale,
                // Sized in logical pixels: about 1920x1080 device pixels.
                "--width", std::to_string(static_cast<int>(kOutputWidth / factor + 0.5)),
                "--height", std::to_string(static_cast<int>(kOutputHeight / factor + 0.5))};
        env.insert(
            env.end(),
            {"DBUS_SESSION_BUS_ADDRESS=" + bus, "KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1",
             // Its fake input for any client, not only those its desktop files name.
             "KWIN_WAYLAND_NO_PERMISSION_CHECKS=1", "XDG_CONFIG_HOME=" + (dir_ / "config").string(),
             "WAYLAND_DISPLAY=", "DISPLAY="});
    } else {
        const std::filesystem::path config = dir_ / "config";
        std::ofstream(config) << "output HEADLESS-1 resolution " << kOutputWidth << "x"
                              << kOutputHeight << " scale " << scale
                              << "\ndefault_border none\ngaps inner 0\nxwayland disable\n";
        argv = {"sway", "-c", config.string()};
        env.insert(env.end(),
                   {"WLR_BACKENDS=headless", "WLR_RENDERER=pixman", "WLR_LIBINPUT_NO_DEVICES=1",
                    "SWAYSOCK=" + (dir_ / "ipc").string(), "WAYLAND_DISPLAY="});
        if (geteuid() == 0) {
            // nobody must reach its runtime directory through the test's own.
            std::filesystem::permissions(directory, std::filesystem::perms::others_exec,
                                         std::filesystem::perm_options::add);
            const passwd* user = unprivileged_user();
            if (user == nullptr) throw std::runtime_error("no user nobody to run sway as");
            if (chown(dir_.c_str(), user->pw_uid, user->pw_gid) != 0 ||
                chown(config.c_str(), user->pw_uid, user->pw_gid) != 0)
                throw std::runtime_error("cannot give the runtime directory to nobody");
            argv.insert(argv.begin(),
                        {"setpriv", "--reuid=" + std::to_string(user->pw_uid),
                         "--regid=" + std::to_string(user->pw_gid), "--clear-groups", "--"});
            env.push_back("HOME=" + dir_.string());
        }
    }
    server_ = std::make_unique<Child>(argv, dir_, environment_with(env), directory / "server.out",
                                      directory / "server.log");
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    while (socket_.empty() || !std::filesystem::exists(dir_ / socket_) ||
           (kind == CompositorKind::Sway && !std::filesystem::exists(dir_ / "ipc"))) {
        if (kind == CompositorKind::Sway)
            for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
                const std::string name = entry.path().filename().string();
                if (name.starts_with("wayland-") && !name.ends_with(".lock")) socket_ = name;
            }
        if (!server_->running())
            throw std::runtime_error("the compositor ended at its start; see server.log");
        if (std::chrono::steady_clock::now() >= deadline)
            throw std::runtime_error("the compositor did not come up; see server.log");
        std::this_thread::sleep_for(20ms);
    }
    // weston on X shows its pointer, from the top left corner: out of the way, in the bottom
    // right one, it hides nothing of the window.
    if (kind == CompositorKind::WestonOnX) point_at(kOutputWidth - 1, kOutputHeight - 1);
}

Compositor::~Compositor() {
    server_->kill();
    if (bus_) bus_->kill();
}

std::vector<std::string> Compositor::client_env() const {
    return {"XDG_RUNTIME_DIR=" + dir_.string(), "WAYLAND_DISPLAY=" + socket_,
            "SWAYSOCK=" + (dir_ / "ipc").string()};
}

bool Compositor::run(const std::vector<std::string>& argv) {
    Child tool(argv, dir_, environment_with(client_env()), dir_ / "tool.log", dir_ / "tool.err");
    return tool.wait(kToolTimeout) == 0;
}

bool Compositor::query_tree_has(const std::string& text) {
    return run({"swaymsg", "-t", "get_tree"}) &&
           read_file(dir_ / "tool.log").find(text) != std::string::npos;
}

std::optional<Image> Compositor::screenshot() {
    const std::filesystem::path shots = dir_ / "shots";
    std::filesystem::remove_all(shots);
    std::filesystem::create_directory(shots);
    std::filesystem::path file = shots / "shot.png";
    if (kind_ == CompositorKind::Weston || kind_ == CompositorKind::WestonOnX) {
        // weston-screenshooter writes wayland-screenshot-<time>.png where it runs.
        Child tool({"weston-screenshooter"}, shots, environment_with(client_env()),
                   dir_ / "tool.log", dir_ / "tool.err");
        if (tool.wait(kToolTimeout) != 0) return std::nullopt;
        for (const auto& entry : std::filesystem::directory_iterator(shots)) file = entry.path();
    } else if (kind_ == CompositorKind::KWin) {
        if (!run({kSystemPython, RIDDLE_KWIN_SCREENSHOT, "unix:path=" + (dir_ / "bus").string(),
                  file.string()}))
            return std::nullopt;
    } else if (!run({"grim", file.string()})) {
        return std::nullopt;
    }
    try {
        return read_png(file);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

namespace {

// The evdev code of a replay key name on a US keyboard ("Enter", "e", "2"), with a modifier
// ("alt+Enter": "56+28"); empty for a key not in the table.
std::string evdev_codes(const std::string& key) {
    static const std::map<std::string, int> named = {
        {"Esc", 1},    {"Enter", 28},  {"space", 57}, {"Up", 103},   {"Down", 108},
        {"Left", 105}, {"Right", 106}, {"Tab", 15},   {"alt", 56},   {"ctrl", 29},
        {"shift", 42}, {"F2", 60},     {"F3", 61},    {"Home", 102}, {"End", 107},
    };
    // The rows of letters and the row of digits, as evdev numbers them.
    static const std::string rows[] = {"1234567890", "qwertyuiop", "asdfghjkl", "zxcvbnm"};
    static const int starts[] = {2, 16, 30, 44};
    const auto code = [&](const std::string& name) -> int {
        if (const auto found = named.find(name); found != named.end()) return found->second;
        for (int row = 0; row < 4; ++row)
            if (name.size() == 1)
                if (const auto at = rows[row].find(name[0]); at != std::string::npos)
                    return starts[row] + static_cast<int>(at);
        return 0;
    };
    const auto plus = key.rfind('+');
    if (plus == std::string::npos || plus + 1 == key.size()) {
        const int alone = code(key);
        return alone != 0 ? std::to_string(alone) : "";
    }
    const int modifier = code(key.substr(0, plus));
    const int main_key = code(key.substr(plus + 1));
    if (modifier == 0 || main_key == 0) return "";
    return std::to_string(modifier) + "+" + std::to_string(main_key);
}

}  // namespace

void Compositor::press(const Keys& keys) {
    if (kind_ == CompositorKind::WestonOnX) {
        // XTEST keys reach weston's output window, which covers the X screen and so has the
        // keyboard (the focus follows the pointer without a window manager).
        for (const std::string& key : keys) {
            x_->press(x_key_name(key));
            std::this_thread::sleep_for(5ms);
        }
        return;
    }
    if (kind_ == CompositorKind::KWin) {
        std::vector<std::string> argv = {RIDDLE_KWIN_INPUT};
        for (const std::string& key : keys) {
            const std::string codes = evdev_codes(key);
            if (codes.empty()) throw std::runtime_error("no evdev code for the key " + key);
            argv.push_back(codes);
        }
        if (!run(argv)) throw std::runtime_error("kwin-input failed; see tool.err");
        return;
    }
    // One virtual keyboard for all the keys: sway tells the window of each new keyboard by a
    // leave and an enter, and a key pressed before that enter would reach the window only as
    // a key held at the enter, which is no key press. The keyboard settles before the first
    // key; then keys come like a fast typist's.
    std::vector<std::string> argv = {"wtype", "-s", "100"};
    for (const std::string& key : keys) {
        const std::string name = x_key_name(key);
        const auto plus = name.rfind('+');
        if (key == "-") {
            argv.insert(argv.end(), {"-k", "minus"});  // not to be read as an option
        } else if (key.size() == 1) {
            argv.push_back(key);
        } else if (plus == std::string::npos || plus + 1 == name.size()) {
            argv.insert(argv.end(), {"-k", name});
        } else {
            // "alt+Enter": the modifier held around the key.
            const std::string modifier = name.substr(0, plus);
            argv.insert(argv.end(), {"-M", modifier, "-k", name.substr(plus + 1), "-m", modifier});
        }
        argv.insert(argv.end(), {"-s", "5"});
    }
    run(argv);
}

void Compositor::point(const std::vector<std::string>& actions) {
    std::vector<std::string> argv = {RIDDLE_KWIN_INPUT};
    argv.insert(argv.end(), actions.begin(), actions.end());
    if (!run(argv)) throw std::runtime_error("kwin-input failed; see tool.err");
}

void Compositor::point_at(int x, int y) {
    // weston's X11 backend moves its pointer by the X pointer's steps, from where its own
    // pointer is, and takes the first step into its window only as the start: steps to the
    // far corners push its pointer into the top left corner; one step from there reaches (x, y).
    for (const auto& [to_x, to_y] : {std::pair{kOutputWidth - 1, kOutputHeight - 1},
                                     {0, 0},
                                     {kOutputWidth - 1, kOutputHeight - 1},
                                     {0, 0},
                                     {x, y}}) {
        x_->move_pointer(to_x, to_y);
        std::this_thread::sleep_for(20ms);
    }
}

void Compositor::click(int x, int y) {
    point_at(x, y);
    x_->click();
}

void Compositor::close_window() {
    command("[app_id=\"twisting-riddle\"] kill");
}

bool Compositor::command(const std::string& command) {
    return run({"swaymsg", command});
}

}  // namespace riddle::e2e
