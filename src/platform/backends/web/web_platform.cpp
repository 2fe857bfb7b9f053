// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/backends/web/web_platform.h"

#include <emscripten.h>
#include <unistd.h>

#include <array>

#include "platform/backends/web/page.h"
#include "platform/failure.h"
#include "platform/frame.h"
#include "platform/local_clock.h"
#include "platform/pointer_queue.h"
#include "platform/settings/player_choices.h"

namespace riddle {

namespace {

constexpr int kToneMs = 500;
// The game in play is kept this long after the first change since its last keep: at most one
// store a second of play, and no change older than that is lost.
constexpr int kKeepAfterMs = 1000;
constexpr const char* kSavesDirectory = "/saves";

// The frame as the canvas takes it: 640x480 RGBA.
std::array<std::uint8_t, kScreenWidth * kScreenHeight * kRgbaBytes.bytes> rgba;

}  // namespace

void WebPlatform::present() {
    // A new frame, or the same one in the other palette (the page's colour-vision aid).
    const bool palette_changed = shown_aid_ != colour_aid();
    if (!watch_.changed() && !palette_changed) return;
    shown_aid_ = colour_aid();
    palette_to_pixels(frame().pixels, kRgbaBytes, rgba.data());
    page_put_pixels(rgba.data());
}

void WebPlatform::wait_point(WaitKind kind) {
    keeping_ = false;
    present();
    page_note_wait_point(kind == WaitKind::Input ? 1 : 0);
    if (kind != WaitKind::Input) return;
    bool keep = keep_wanted();
    if (!keep && !input_waiting() && page_hidden_since() == 0) {
        page_wait_for_key();
        keep = keep_wanted();
    }
    if (keep) {
        // This keep holds every change so far: none is left to keep by the timer.
        drop_timed_keep();
        keeping_ = true;
        throw KeepRequested{};
    }
}

bool WebPlatform::take_hidden() {
    return page_take_hidden() != 0;
}

bool WebPlatform::keep_wanted() {
    const bool requested = page_take_keep_request() != 0;
    const bool due = page_take_keep_due() != 0;
    return requested || due;
}

void WebPlatform::drop_timed_keep() {
    if (!keep_armed_) return;
    page_cancel_keep();
    keep_armed_ = false;
}

void WebPlatform::offer_keep(bool scored_game_in_play) {
    page_offer_keep(scored_game_in_play ? 1 : 0);
    if (!scored_game_in_play) drop_timed_keep();
}

void WebPlatform::game_changed() {
    // Without storage a keep would store nothing.
    if (keep_armed_ || !storage_ok_) return;
    keep_armed_ = true;
    page_keep_after(kKeepAfterMs);
}

void WebPlatform::show_title(const TitleStatus& status) {
    page_show_title(status.before.c_str(),
                    status.played_ms ? static_cast<double>(*status.played_ms) : -1.0,
                    status.after.c_str());
}

void WebPlatform::files_free(bool free) {
    page_files_free(free ? 1 : 0);
}

std::int64_t WebPlatform::monotonic_ms() {
    return steady_ms();
}

void WebPlatform::sleep_until(std::int64_t deadline_ms) {
    present();
    const std::int64_t left = deadline_ms - monotonic_ms();
    if (left > 0) emscripten_sleep(static_cast<unsigned>(left));
}

LocalTime WebPlatform::now() {
    return system_local_time();
}

void WebPlatform::tone() {
    present();
    if (!muted()) page_start_tone();
    page_tone_wait(kToneMs);
}

bool WebPlatform::ask_yes_no(const std::string& title, const std::string& text) {
    present();
    return page_confirm((title + "\n\n" + text).c_str()) != 0;
}

void WebPlatform::files_flushed() {
    if (!storage_ok_) return;
    if (keeping_) {
        page_store_files_now();
        return;
    }
    if (page_store_files() != 0) return;
    // Asked once: the games go on in memory for the rest of this visit.
    storage_ok_ = false;
    report_failure(kDeviceIoError, "saving (storing the games in the browser)");
}

void WebPlatform::load_choices() {
    page_apply_choices();
}

void WebPlatform::open_storage() {
    storage_ok_ = page_open_storage(kSavesDirectory) != 0;
    if (::chdir(kSavesDirectory) != 0) storage_ok_ = false;
    if (!storage_ok_)
        report_failure(kPathFileAccessError, "start-up (loading the games kept by the browser)");
}

void WebPlatform::game_ended(int status) {
    present();
    page_game_ended(status);
}

}  // namespace riddle
