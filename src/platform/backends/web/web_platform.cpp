// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/backends/web/web_platform.h"

#include <emscripten.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/backends/web/page.h"
#include "platform/failure.h"
#include "platform/frame.h"
#include "platform/key_queue.h"
#include "platform/local_clock.h"
#include "platform/picture/filled_picture.h"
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
// Filling: the device pixels of the space the page gives the picture, and the picture handed
// over in bands of rows, so that no picture of a whole screen need fit in the game's memory.
int fill_width = 0;
int fill_height = 0;
constexpr int kBandRows = 32;
std::vector<std::uint8_t> band_rgba;

}  // namespace

void WebPlatform::present() {
    // A new frame, the same one in the other palette (the page's colour-vision aid), in another
    // scaling or another size.
    const bool palette_changed = shown_aid_ != colour_aid();
    const bool scaling_changed = shown_scaling_ != scaling();
    if (scaling_changed) {
        shown_scaling_ = scaling();
        // The page lays itself out again, which gives the space to fill.
        page_scaling_changed(shown_scaling_ == Scaling::Fill ? 1 : 0);
    }
    const bool fill = shown_scaling_ == Scaling::Fill && fill_width > 0 && fill_height > 0;
    const Placement p = place_picture(fill_width, fill_height, Scaling::Fill);
    const bool size_changed = fill && (p.width != shown_width_ || p.height != shown_height_);
    if (!watch_.changed() && !palette_changed && !scaling_changed && !size_changed) return;
    shown_aid_ = colour_aid();
    if (fill) {
        shown_width_ = p.width;
        shown_height_ = p.height;
        const std::size_t stride = static_cast<std::size_t>(p.width) * kRgbaBytes.bytes;
        band_rgba.resize(stride * kBandRows);
        for (int first = 0; first < p.height; first += kBandRows) {
            const int end = std::min(p.height, first + kBandRows);
            draw_filled_rows(frame().pixels, p, first, end, kRgbaBytes, band_rgba.data(), stride);
            page_put_filled_rows(band_rgba.data(), first, end, p.width, p.height);
        }
        return;
    }
    shown_width_ = kScreenWidth;
    shown_height_ = kScreenHeight;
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

void WebPlatform::sleep_until_key(std::int64_t deadline_ms) {
    present();
    // Anything else that wakes the game (a choice switched, the page hidden) only begins the
    // sleep again.
    for (;;) {
        const std::int64_t left = deadline_ms - monotonic_ms();
        if (!key_queue().empty() || left <= 0) return;
        page_sleep_for_key(static_cast<int>(left));
    }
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

void WebPlatform::data_changed() {
    page_keep_data(kDataDirectory);
}

void WebPlatform::offer_file(const std::string& name, const std::string& text) {
    page_offer_file(name.c_str(), text.c_str());
}

void WebPlatform::open_storage() {
    storage_ok_ = page_open_storage(kSavesDirectory) != 0;
    if (::chdir(kSavesDirectory) != 0) storage_ok_ = false;
    page_load_data(kDataDirectory);
    if (!storage_ok_)
        report_failure(kPathFileAccessError, "start-up (loading the games kept by the browser)");
}

void WebPlatform::game_ended(int status) {
    present();
    page_game_ended(status);
}

}  // namespace riddle

// The page's layout gives the space of `width` x `height` device pixels that a filling picture
// has; returns the picture's size there, its width times 65536 plus its height.
extern "C" EMSCRIPTEN_KEEPALIVE int web_fill_area(int width, int height) {
    riddle::fill_width = width;
    riddle::fill_height = height;
    const riddle::Placement p = riddle::place_picture(width, height, riddle::Scaling::Fill);
    return p.width * 65536 + p.height;
}
