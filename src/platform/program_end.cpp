// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/program_end.h"

#include <cstdio>
#include <exception>
#include <new>

#include "platform/failure.h"

namespace riddle {

namespace {

int report_unhandled(const char* what) {
    std::fprintf(stderr, "twisting-riddle: %s: the game has ended\n", what);
    std::fflush(stderr);
    return kUnhandledFailureStatus;
}

}  // namespace

int run_to_exit_status(const std::function<void()>& game) {
    try {
        game();
    } catch (const ProgramExit& exit) {
        return exit.status;
    } catch (const QuitRequested&) {
        return 0;
    } catch (const std::bad_alloc&) {
        return report_unhandled("out of memory");
    } catch (const std::exception& error) {
        return report_unhandled(error.what()[0] != '\0' ? error.what() : "unexpected failure");
    } catch (...) {
        return report_unhandled("unexpected failure");
    }
    return 0;
}

}  // namespace riddle
