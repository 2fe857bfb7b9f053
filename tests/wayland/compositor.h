// SPDX-License-Identifier: GPL-2.0-or-later
// A Wayland compositor run headless for a test, with an output of 1920x1080 device pixels at a
// given scale, its screenshots exact to the pixel: weston 10 (pixman renderer, its desktop
// shell: whole scales only, no input of its own), sway 1.7 (pixman renderer; keys through wtype,
// the window closed through swaymsg; sway refuses to run as root, so a root test runs it as
// nobody), KWin 5.27 (--virtual, the only one with wp_fractional_scale_v1; screenshots over its
// own D-Bus session; window rules put the window at the output's top-left corner without a
// frame; keys through its fake input), weston on its X11 backend in an Xvfb of its own (its
// output an X window filling the X screen: keys and the pointer through XTEST, whole scales
// only). The compositor's own output goes to a log in its directory.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "image.h"
#include "process.h"
#include "replay_keys.h"

namespace riddle::e2e {

// Kept out of this header: the X headers' macros clash with GoogleTest's.
class XClient;
class Xvfb;

enum class CompositorKind { Weston, Sway, KWin, WestonOnX };

class Compositor {
  public:
    // Starts the compositor with its runtime directory in `directory` at `scale` ("1", "1.5").
    // Throws std::runtime_error when it does not come up.
    Compositor(CompositorKind kind, const std::string& scale,
               const std::filesystem::path& directory);
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    // Why a compositor of `kind` cannot run here (a program missing), or nothing.
    static std::optional<std::string> missing(CompositorKind kind);

    // weston's desktop: this plain colour, no panel.
    static constexpr Pixel kDesktop = 0x336699;

    // The environment entries that send a client to this compositor.
    std::vector<std::string> client_env() const;
    // The whole output as it shows now; none when the screenshot failed.
    std::optional<Image> screenshot();
    // Types the keys into the focused window (sway, KWin, weston on X).
    void press(const Keys& keys);
    // Sends kwin-input's pointer arguments (KWin).
    void point(const std::vector<std::string>& actions);
    // Clicks the left button at the device pixel (x, y) of the output (weston on X).
    void click(int x, int y);
    // Asks the game's window to close, as its close button does (sway).
    void close_window();
    // Runs a sway command (swaymsg).
    bool command(const std::string& command);
    // Whether sway's tree of windows (swaymsg -t get_tree) holds `text`.
    bool query_tree_has(const std::string& text);

  private:
    // Moves weston on X's pointer to the device pixel (x, y) of the output.
    void point_at(int x, int y);
    // Runs a tool against the compositor; true when it succeeded. Its output is in tool.log.
    bool run(const std::vector<std::string>& argv);

    CompositorKind kind_;
    std::filesystem::path dir_;
    std::string socket_;
    std::unique_ptr<Child> bus_;  // KWin's D-Bus session
    std::unique_ptr<Xvfb> xvfb_;  // weston on X: its X server
    std::unique_ptr<XClient> x_;  // and the client that sends XTEST input
    std::unique_ptr<Child> server_;
};

}  // namespace riddle::e2e
