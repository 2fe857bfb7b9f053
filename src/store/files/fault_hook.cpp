// SPDX-License-Identifier: GPL-2.0-or-later
#include "store/files/fault_hook.h"

#include <cerrno>
#include <cstring>

#include "store/file_error.h"

namespace riddle {

namespace {

FaultHook& fault_hook() {
    static FaultHook hook;
    return hook;
}

}  // namespace

void set_fault_hook(FaultHook hook) {
    fault_hook() = std::move(hook);
}

int injected_fault(FileStep step, const std::string& name) {
    const FaultHook& hook = fault_hook();
    return hook ? hook(step, name) : 0;
}

std::string cause_text(int cause) {
    // The file layers refuse a name taken by something other than a file with EINVAL.
    if (cause == EINVAL) return "not a regular file";
    return std::strerror(cause);
}

}  // namespace riddle
