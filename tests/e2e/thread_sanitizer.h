// SPDX-License-Identifier: GPL-2.0-or-later
// Whether the program under test is built with ThreadSanitizer (the tests are built as it is).
// Its runtime starts a thread of its own before main, the first after the main thread, which
// wakes ten times a second: the tests that count wake-ups leave that thread out.
#pragma once

#if defined(__SANITIZE_THREAD__)
#define RIDDLE_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define RIDDLE_THREAD_SANITIZER 1
#endif
#endif

namespace riddle::e2e {

#ifdef RIDDLE_THREAD_SANITIZER
constexpr bool kSanitizerThread = true;
#else
constexpr bool kSanitizerThread = false;
#endif

}  // namespace riddle::e2e
