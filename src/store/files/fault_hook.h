// SPDX-License-Identifier: GPL-2.0-or-later
// The hook through which tests make any system call of the store fail, or stop the work right
// before it.
#pragma once

#include <functional>
#include <string>

namespace riddle {

// The operations a fault hook is asked about, one call per system call.
enum class FileStep { Open, Read, Write, Sync, Rename, Remove, SyncDirectory, Link, Lock };

// Called before every file operation with the file's name: a non-zero errno value makes the
// operation fail with it. A hook may also throw, which stops the work right there (tests use
// it to simulate a program killed between two operations).
using FaultHook = std::function<int(FileStep step, const std::string& name)>;
void set_fault_hook(FaultHook hook);

// The errno value the hook injects before `step` on `name`, or 0.
int injected_fault(FileStep step, const std::string& name);

}  // namespace riddle
