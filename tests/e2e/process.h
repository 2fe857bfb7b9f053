// SPDX-License-Identifier: GPL-2.0-or-later
// Programs under test, started as direct children of the test in a directory of their own and
// ended by their own process id.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace riddle::e2e {

// A fresh directory made by mkdtemp, removed with its contents at the end unless kept.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Leaves the directory in place (to look at after a failed test).
    void keep() { keep_ = true; }

  private:
    std::filesystem::path path_;
    bool keep_ = false;
};

class Child {
  public:
    // Starts `argv` (a program name without a slash is looked for in PATH) in `directory` with the
    // environment `env` ("NAME=value" entries), its standard output and error going to the given
    // files. Throws std::runtime_error on failure.
    Child(const std::vector<std::string>& argv, const std::filesystem::path& directory,
          const std::vector<std::string>& env, const std::filesystem::path& out,
          const std::filesystem::path& err);
    // Ends the child by its id if it still runs.
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    bool running();
    // The exit status (128 + signal number for a child ended by a signal), or nothing if the
    // child still runs when `timeout` has passed.
    std::optional<int> wait(std::chrono::milliseconds timeout);
    // Processor time used so far (user and system), read from /proc.
    std::chrono::duration<double> cpu_time() const;
    // Voluntary context switches of all the child's threads so far (each is one wake-up from a
    // sleep), summed over /proc/PID/task/*/status, leaving out the thread `left_out` if given.
    long long voluntary_switches(pid_t left_out = 0) const;
    // Voluntary context switches of one thread of the child so far.
    long long voluntary_switches_of(pid_t thread) const;
    // Whether every thread of the child is traced (ptrace) by the process `tracer`.
    bool traced_by(pid_t tracer) const;
    // The n-th thread (1: the first) the child started after its main thread, as far as thread
    // ids tell, or 0 when there is none.
    pid_t started_thread(std::size_t n) const;
    // Ends the child now by its id and reaps it.
    void kill();

  private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// This process's environment with `overrides` ("NAME=value") replacing or adding entries.
std::vector<std::string> environment_with(const std::vector<std::string>& overrides);

// The whole content of a file ("" when it does not exist).
std::string read_file(const std::filesystem::path& path);

}  // namespace riddle::e2e
