// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/main_flow.h"

#include <string>
#include <vector>

#include "core/scramble.h"
#include "core/state.h"
#include "game/play.h"
#include "platform/platform.h"
#include "platform/settings/settings.h"
#include "saves/clean_up.h"
#include "saves/continue_game.h"
#include "saves/game_journal.h"
#include "saves/notice_line.h"
#include "saves/records_screen.h"
#include "saves/save_lock.h"
#include "saves/solve_log_file.h"
#include "screen/screen.h"
#include "ui/clock.h"
#include "ui/main_menu.h"
#include "ui/messages.h"
#include "ui/name_entry.h"
#include "ui/new_game_screen.h"
#include "ui/records_entry.h"
#include "ui/title.h"
#include "ui/window_title.h"

namespace riddle {

namespace {

// Pause of the refusal messages of a chosen saved game.
constexpr int kRefusalCounts = 5000;

// The mistakes found in the settings at the start, told once in one line after the title: the
// first, and how many more stderr names.
void show_settings_notice() {
    const std::vector<std::string> notices = take_settings_notices();
    if (notices.empty()) return;
    std::string line = notices.front();
    if (notices.size() > 1) line += " (+" + std::to_string(notices.size() - 1) + " more on stderr)";
    show_centred_notice(line_with_names("", line, ""));
}

void new_game() {
    MDRI = 0;
    YOMIKOMI3(MDRI);
    if (MDRI == 1) return;
    SENTAKU2(CAT, NANI, MDRI);
    if (MDRI == 1) return;
    set_up_solved_cube(A, C, CAT);
    if (NANI != 0) {
        NAMAE1 = "";
        NAMAENYUURYOKU(NAMAE1);
        KAITENSUU = scramble_pass_count(NANI, random_fraction());
        SIBARAKU();
        RANDOMKAITEN(CAT, KAITENSUU);
    }
    TTIME = "00:00:00";
    RCNO = 0;
    STOCKRECORD.RECNO = 0;
    set_field(STOCKRECORD.NAME, NAMAE1);
    STOCKRECORD.DVNO = static_cast<std::int16_t>(round_even(CAT));
    STOCKRECORD.DIFIC = static_cast<std::int16_t>(round_even(NANI));
    set_field(STOCKRECORD.START, date_text());
    set_field(STOCKRECORD.TIME, "00:00:00");
    set_field(STOCKRECORD.RMKS, "");
    if (NANI != 0)
        begin_solve_log(STOCKRECORD, round_even(CAT), round_even(KAITENSUU));
    else
        drop_solve_log();
    play_game({});
}

void continue_game() {
    DATUMU = 0;
    MDRI = 0;
    YOMIKOMI1(L, CAT, DATUMU, MDRI);
    if (MDRI == 1 || DATUMU == 0) return;
    if (field_text(STOCKRECORD.RMKS) == "Comp") {
        show_notice(12, 25, "It is already completed.  It isn't possible to continue.",
                    kRefusalCounts);
        return;
    }
    // A game whose record or cube state is not a valid game would load as black cells that
    // count as complete; it is refused and left on disk as it is.
    if (!saved_game_intact(round_even(L))) {
        show_notice(12, 25, "The data is damaged.  It isn't possible to continue.", kRefusalCounts);
        return;
    }
    RCNO = L;
    TTIME = field_text(STOCKRECORD.TIME);
    NANI = STOCKRECORD.DIFIC;
    create_cube(A, C, CAT);
    YOMIKOMI2(L, CAT);
    SETTEI(A, C, CAT);
    TurnHistory earlier;
    if (attach_solve_log(STOCKRECORD, round_even(CAT), earlier) == SolveLogFound::Refused)
        show_centred_notice("This game's solve log does not fit it: it starts again from here.");
    play_game(earlier);
}

}  // namespace

void run_game() {
    set_records_screen(show_records_screen);
    start_up();
    // A second copy on the same saved games says so and ends, writing nothing.
    if (!own_saved_games()) ENDDISP();
    platform().files_free(true);
    SYOKIGAMEN();
    clear_screen();
    show_settings_notice();
    // A record left by a failed save is that game's only copy: kept before another game
    // begins. The start has just tried to bring its record back.
    bool after_start = true;
    for (;;) {
        if (!platform().keeps_game_in_play()) keep_earlier_game(!after_start);
        after_start = false;
        platform().files_free(true);
        show_menu_title();
        SENTAKU(L);
        platform().files_free(false);
        switch (round_even(L)) {
            case 1:
                new_game();
                break;
            case 2:
                continue_game();
                break;
            case 3:
                MDRI = 0;
                DEETASEIRI(MDRI);
                remove_orphan_solve_logs();
                break;
            default:
                ENDDISP();
                break;
        }
    }
}

}  // namespace riddle
