// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/web/web_platform.h"

#include <emscripten.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "platform/failure.h"
#include "platform/frame.h"
#include "platform/key_queue.h"
#include "platform/local_clock.h"
#include "platform/web/page.h"

namespace riddle {

namespace {

constexpr int kToneMs = 500;
constexpr const char* kSavesDirectory = "/saves";

// The frame as the canvas takes it: 640x480 RGBA.
std::array<std::uint8_t, kScreenWidth * kScreenHeight * 4> rgba;

// The palette as RGBA words in memory order.
std::array<std::uint32_t, 16> rgba_palette() {
    std::array<std::uint32_t, 16> words{};
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::array<std::uint8_t, 4> bytes{kPalette[i].r, kPalette[i].g, kPalette[i].b, 255};
        std::memcpy(&words[i], bytes.data(), bytes.size());
    }
    return words;
}

}  // namespace

void WebPlatform::present() {
    static const std::array<std::uint32_t, 16> palette = rgba_palette();
    Frame& f = frame();
    if (presented_once_ && f.version.load() == presented_version_) return;
    {
        std::lock_guard<std::mutex> hold(f.lock);
        for (std::size_t i = 0; i < f.pixels.size(); ++i)
            std::memcpy(&rgba[i * 4], &palette[f.pixels[i] & 15], 4);
        presented_version_ = f.version.load();
    }
    presented_once_ = true;
    page_put_pixels(rgba.data());
}

void WebPlatform::wait_point(WaitKind kind) {
    present();
    page_note_wait_point(kind == WaitKind::Input ? 1 : 0);
    if (kind == WaitKind::Input && key_queue().empty()) page_wait_for_key();
}

void WebPlatform::sleep_ms(int ms) {
    present();
    emscripten_sleep(static_cast<unsigned>(ms));
}

LocalTime WebPlatform::now() {
    return system_local_time();
}

void WebPlatform::tone() {
    present();
    page_start_tone();
    emscripten_sleep(kToneMs);
}

bool WebPlatform::ask_yes_no(const std::string& title, const std::string& text) {
    present();
    return page_confirm((title + "\n\n" + text).c_str()) != 0;
}

void WebPlatform::files_flushed() {
    if (!storage_ok_) return;
    if (page_store_files() != 0) return;
    // Asked once: the games go on in memory for the rest of this visit.
    storage_ok_ = false;
    report_failure(kDeviceIoError, "saving (storing the games in the browser)");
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
