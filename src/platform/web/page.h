// SPDX-License-Identifier: GPL-2.0-or-later
// The page's side of the web backend: routines of page_library.js over the state that page.js
// sets up as Module.riddle. Those marked "yields" suspend the game (ASYNCIFY) until the page
// calls back.
#pragma once

#include <cstdint>

extern "C" {

// Puts 640x480 RGBA pixels on the canvas.
void page_put_pixels(const std::uint8_t* rgba);
// Yields until the page's keydown handler has queued a key.
void page_wait_for_key();
// Counts a wait point (input: 1, pause: 0) in the page's status.
void page_note_wait_point(int input);
// Starts the 900 Hz tone of 500 ms when the page may sound; does not wait for it.
void page_start_tone();
// window.confirm: 1 for OK.
int page_confirm(const char* text);
// Yields: mounts the storage-backed directory `dir` and loads its files; 0 when refused.
int page_open_storage(const char* dir);
// Yields: stores the files of that directory in the browser's storage; 0 when refused.
int page_store_files();
// Tells the page the game has ended with `status`; the page offers to start again.
void page_game_ended(int status);
}
