// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/desktop/dialog.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <vector>

extern char** environ;

namespace riddle {

namespace {

// Runs the program with its output discarded and returns its exit status; none when it
// could not be started or did not exit normally.
std::optional<int> run_dialog(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // The game blocks the signals that end it (quit_signals.h); the dialog gets them back.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return std::nullopt;

    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return std::nullopt;
    }
    if (!WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

}  // namespace

bool ask_with_dialog(const std::string& title, const std::string& text) {
    const std::vector<std::vector<std::string>> dialogs = {
        {"zenity", "--question", "--no-markup", "--title=" + title, "--text=" + text},
        {"kdialog", "--title", title, "--yesno", text},
        {"xmessage", "-title", title, "-center", "-buttons", "Yes:0,No:1", "-default", "Yes", text},
    };
    for (const auto& dialog : dialogs) {
        // 0 is Yes and 1 is No (or the box closed); anything else means the program failed.
        const std::optional<int> status = run_dialog(dialog);
        if (status == 0) return true;
        if (status == 1) return false;
    }
    std::fprintf(stderr, "%s\n%s\n(no dialog program found: answered No)\n", title.c_str(),
                 text.c_str());
    return false;
}

}  // namespace riddle
