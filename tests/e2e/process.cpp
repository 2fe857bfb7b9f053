// SPDX-License-Identifier: GPL-2.0-or-later
#include "process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>

extern char** environ;

namespace riddle::e2e {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "riddle-e2e-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    if (!keep_) std::filesystem::remove_all(path_, ignored);
}

Child::Child(const std::vector<std::string>& argv, const std::filesystem::path& directory,
             const std::vector<std::string>& env, const std::filesystem::path& out,
             const std::filesystem::path& err) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    std::vector<char*> args;
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& entry : env) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    const int error = posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(error));
}

Child::~Child() {
    kill();
}

bool Child::running() {
    return !wait(std::chrono::milliseconds(0)).has_value();
}

std::optional<int> Child::wait(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!status_) {
        int status = 0;
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        } else if (done < 0 && errno != EINTR) {
            throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
        } else if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    return status_;
}

std::chrono::duration<double> Child::cpu_time() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string line;
    std::getline(stat, line);
    // Fields after the command name, which is in parentheses and may hold blanks: state is
    // field 3, utime field 14 and stime field 15.
    const auto close = line.rfind(')');
    if (close == std::string::npos) throw std::runtime_error("cannot read /proc stat of the game");
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number == 14) utime = std::stoull(field);
        if (number == 15) stime = std::stoull(field);
    }
    return std::chrono::duration<double>(static_cast<double>(utime + stime) /
                                         static_cast<double>(sysconf(_SC_CLK_TCK)));
}

namespace {

// The ids of a process's threads.
std::vector<pid_t> threads_of(pid_t pid) {
    std::vector<pid_t> ids;
    std::error_code error;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error))
        ids.push_back(static_cast<pid_t>(std::stol(task.path().filename().string())));
    return ids;
}

}  // namespace

pid_t Child::started_thread(std::size_t n) const {
    std::vector<pid_t> ids = threads_of(pid_);
    std::erase(ids, pid_);
    std::sort(ids.begin(), ids.end());
    return n >= 1 && n <= ids.size() ? ids[n - 1] : 0;
}

namespace {

// The number a field ("Name:") of a thread's /proc status gives, or 0.
long long status_field(pid_t pid, pid_t thread, std::string_view field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/task/" + std::to_string(thread) +
                         "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stoll(line.substr(field.size()));
    return 0;
}

}  // namespace

long long Child::voluntary_switches_of(pid_t thread) const {
    return status_field(pid_, thread, "voluntary_ctxt_switches:");
}

bool Child::traced_by(pid_t tracer) const {
    const std::vector<pid_t> ids = threads_of(pid_);
    return !ids.empty() && std::all_of(ids.begin(), ids.end(), [&](pid_t id) {
        return status_field(pid_, id, "TracerPid:") == tracer;
    });
}

long long Child::voluntary_switches(pid_t left_out) const {
    long long total = 0;
    for (const pid_t id : threads_of(pid_))
        if (id != left_out) total += voluntary_switches_of(id);
    return total;
}

void Child::kill() {
    if (status_ || pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    wait(std::chrono::seconds(30));
}

std::vector<std::string> environment_with(const std::vector<std::string>& overrides) {
    std::vector<std::string> env(overrides);
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        const auto name = text.substr(0, text.find('=') + 1);
        bool replaced = false;
        for (const auto& override : overrides) replaced |= override.starts_with(name);
        if (!replaced) env.emplace_back(text);
    }
    return env;
}

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace riddle::e2e
