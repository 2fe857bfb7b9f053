// SPDX-License-Identifier: GPL-2.0-or-later
#include "support/fixture.h"

#include <algorithm>

#include "platform/key_queue.h"
#include "platform/keys/key_names.h"
#include "platform/platform.h"
#include "screen/screen.h"

namespace riddle {

void HeadlessTest::SetUp() {
    set_platform(&backend);
    KeyStroke discard;
    while (key_queue().pop(discard)) {
    }
    open_screen();
}

void HeadlessTest::TearDown() {
    set_platform(nullptr);
}

void HeadlessTest::press(std::string_view key_name) {
    const auto stroke = parse_key_name(key_name);
    ASSERT_TRUE(stroke.has_value()) << "unknown key " << key_name;
    key_queue().push(*stroke);
}

void HeadlessTest::type(std::string_view text) {
    for (char c : text) key_queue().push(KeyStroke{static_cast<std::uint8_t>(c), 0});
}

int HeadlessTest::count_log(const std::string& line) const {
    const auto& lines = backend.log_lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace riddle
