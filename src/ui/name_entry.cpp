// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/name_entry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "screen/screen.h"
#include "ui/clock.h"
#include "ui/line_input.h"
#include "ui/menu_frame.h"

namespace riddle {

namespace {
constexpr std::size_t kMaxNameLength = 30;
}

void NAMAENYUURYOKU(std::string& NAMAE1) {
    clear_screen();
    draw_menu_frame(90, 129, 513, 208);
    draw_line(129, 193, 369, 193, 2);
    for (;;) {
        set_text_pos(10, 17);
        print_text("Input your name.  (Within 30 letter)");
        set_text_pos(12, 17);
        // The echo of a long line wraps past row 12 over the frame; the picture taken before
        // the attempt wipes a rejected one completely.
        const std::vector<std::uint8_t> before = save_screen();
        std::string work;
        read_line(work);
        if (!work.empty() && work.size() <= kMaxNameLength) {
            NAMAE1 = work;
            return;
        }
        beep();
        restore_screen(before);
    }
}

}  // namespace riddle
