// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/options_screen.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/frame.h"
#include "platform/keys/key_names.h"
#include "platform/settings/key_bindings.h"
#include "platform/settings/player_choices.h"
#include "platform/settings/settings.h"
#include "screen/screen.h"
#include "ui/help_screen.h"
#include "ui/keyboard.h"
#include "ui/menu_frame.h"
#include "ui/over_screen.h"
#include "ui/play_clock.h"

namespace riddle {

namespace {

constexpr int kMarkColumn = 3;
constexpr int kNameColumn = 5;
constexpr int kValueColumn = 30;
// The choices stand in two columns above the key table: the aid and the sound, then the
// window's scaling and the title's pause.
constexpr int kRightMarkColumn = 42;
constexpr int kRightNameColumn = 44;
constexpr int kRightValueColumn = 60;
constexpr int kAidRow = 4;
constexpr int kSoundRow = 5;
constexpr int kScalingRow = 4;
constexpr int kTitlePauseRow = 5;
constexpr int kHeadingRow = 6;
constexpr int kFirstKeyRow = 7;
// The key table's columns: the game's key (Backspace the longest), what it does, the player's
// own key.
constexpr int kDoesColumn = 15;
constexpr int kOwnColumn = 32;
constexpr std::size_t kOwnWidth = 20;
constexpr int kMessageRow = 22;
constexpr std::size_t kMessageWidth = 75;
constexpr std::string_view kKeysLine =
    "Up, Down: choose  Enter: change  Delete: clear own key  Esc: back";

// The lines that can be chosen: the aid, the sound, the scaling, the title's pause, then the
// game's keys.
constexpr std::size_t kAidLine = 0;
constexpr std::size_t kSoundLine = 1;
constexpr std::size_t kScalingLine = 2;
constexpr std::size_t kTitlePauseLine = 3;
constexpr std::size_t kFirstKeyLine = 4;
constexpr std::size_t kLineCount = kFirstKeyLine + kBindableKeys.size();
static_assert(kFirstKeyRow + static_cast<int>(kBindableKeys.size()) <= kMessageRow,
              "the key table ends above the message line");

int row_of(std::size_t line) {
    if (line == kAidLine) return kAidRow;
    if (line == kSoundLine) return kSoundRow;
    if (line == kScalingLine) return kScalingRow;
    if (line == kTitlePauseLine) return kTitlePauseRow;
    return kFirstKeyRow + static_cast<int>(line - kFirstKeyLine);
}

int mark_column_of(std::size_t line) {
    return line == kScalingLine || line == kTitlePauseLine ? kRightMarkColumn : kMarkColumn;
}

std::string_view on_off(bool on) {
    return on ? "on" : "off";
}

void draw_options(std::size_t chosen, const std::string& message) {
    draw_over_frame();
    print_at(2, 35, "O P T I O N S", kOverTitleColour);
    print_at(kAidRow, kNameColumn, "Colour-vision aid (F2)", kOverTextColour);
    print_at(kAidRow, kValueColumn, on_off(colour_aid()), kOverKeyColour);
    print_at(kSoundRow, kNameColumn, "Sound (F3)", kOverTextColour);
    print_at(kSoundRow, kValueColumn, on_off(!muted()), kOverKeyColour);
    print_at(kScalingRow, kRightNameColumn, "Scaling", kOverTextColour);
    print_at(kScalingRow, kRightValueColumn,
             scaling() == Scaling::Fill ? "fill the window" : "whole multiples", kOverKeyColour);
    print_at(kTitlePauseRow, kRightNameColumn, "Title screen", kOverTextColour);
    print_at(kTitlePauseRow, kRightValueColumn,
             title_pause() == TitlePause::KeyEnds ? "8 s or a key" : "8 seconds", kOverKeyColour);
    print_at(kHeadingRow, kNameColumn, "Key", kOverTitleColour);
    print_at(kHeadingRow, kDoesColumn, "Does", kOverTitleColour);
    print_at(kHeadingRow, kOwnColumn, "Own key", kOverTitleColour);
    const std::vector<HelpKey> keys = help_keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const int row = row_of(kFirstKeyLine + i);
        print_at(row, kNameColumn, keys[i].key, kOverKeyColour);
        print_at(row, kDoesColumn, keys[i].does, kOverTextColour);
        print_at(row, kOwnColumn, keys[i].own.substr(0, kOwnWidth), kOverKeyColour);
    }
    print_at(row_of(chosen), mark_column_of(chosen), ">", kOverTitleColour);
    print_at(kMessageRow, kNameColumn - 2, message.substr(0, kMessageWidth), kOverTextColour);
    print_at(kBackRow, kNameColumn, kKeysLine, kOverTitleColour);
}

KeyStroke stroke_of(const std::string& code) {
    if (code.size() == 1) return {static_cast<std::uint8_t>(code[0]), 0};
    return {0, static_cast<std::uint8_t>(code[1])};
}

// Asks for the key to give to the game's key of `bindable`; the line to show after.
std::string give_key(const BindableKey& bindable) {
    const std::optional<std::string> refused =
        give_own_keystroke(run_settings(), bindable.setting, stroke_of(await_typed_key()));
    if (refused) return *refused;
    return std::string(bindable.setting) + " = " + run_settings().get(bindable.setting).value();
}

// Takes the own key of `bindable` away; the line to show after.
std::string clear_key(const BindableKey& bindable) {
    const std::optional<std::string> failed = clear_own_key(run_settings(), bindable.setting);
    return failed ? *failed : std::string(bindable.setting) + ": no own key";
}

}  // namespace

bool options_available() {
    return has_run_settings();
}

void show_options() {
    const ClockStopped stopped;
    const ScreenKept kept;
    std::size_t chosen = 0;
    std::string message;
    for (;;) {
        draw_options(chosen, message);
        const std::string code = await_key();
        if (code == kKeyEsc) return;
        if (code == kKeyUp) {
            chosen = (chosen + kLineCount - 1) % kLineCount;
        } else if (code == kKeyDown) {
            chosen = (chosen + 1) % kLineCount;
        } else if (code == kKeyEnter) {
            if (chosen == kAidLine) {
                apply_toggle(Toggle::ColourAid, run_settings());
            } else if (chosen == kSoundLine) {
                apply_toggle(Toggle::Mute, run_settings());
            } else if (chosen == kScalingLine) {
                switch_scaling(run_settings());
            } else if (chosen == kTitlePauseLine) {
                switch_title_pause(run_settings());
            } else {
                const std::size_t key = chosen - kFirstKeyLine;
                const BindableKey& bindable = kBindableKeys[key];
                draw_options(chosen, "Type the key to give to " + std::string(bindable.name) +
                                         " (" + help_keys()[key].does + ").");
                message = give_key(bindable);
            }
        } else if (code == kKeyDelete && chosen >= kFirstKeyLine) {
            message = clear_key(kBindableKeys[chosen - kFirstKeyLine]);
        }
    }
}

}  // namespace riddle
