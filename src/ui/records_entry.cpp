// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/records_entry.h"

namespace riddle {

namespace {
void (*records_screen)() = nullptr;
}

void set_records_screen(void (*show)()) {
    records_screen = show;
}

bool records_available() {
    return records_screen != nullptr;
}

void show_records() {
    if (records_screen != nullptr) records_screen();
}

}  // namespace riddle
