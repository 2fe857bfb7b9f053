// SPDX-License-Identifier: GPL-2.0-or-later
// The page's side of the web backend: routines of page_library.js over the state that page.js
// sets up as Module.riddle. Those marked "yields" suspend the game (ASYNCIFY) until the page
// calls back.
#pragma once

#include <cstdint>

extern "C" {

// Puts 640x480 RGBA pixels on the canvas.
void page_put_pixels(const std::uint8_t* rgba);
// Hands over rows [first, end) of a picture of `width` x `height` RGBA pixels that fills its
// space, a pixel a device pixel; the canvas shows it once its last row has come.
void page_put_filled_rows(const std::uint8_t* rgba, int first, int end, int width, int height);
// The scaling changed to filling (1) or whole multiples (0): the page lays itself out again.
void page_scaling_changed(int fill);
// Yields until the page's keydown handler has queued a key.
void page_wait_for_key();
// Yields for `ms` milliseconds or until the page's keydown handler has queued a key, whichever
// comes first (or anything else wakes the game).
void page_sleep_for_key(int ms);
// Counts a wait point (input: 1, pause: 0) in the page's status.
void page_note_wait_point(int input);
// Starts the 900 Hz tone of 500 ms when the page may sound; does not wait for it.
void page_start_tone();
// Yields for `ms` milliseconds, the tone's length, or until the page asks for the game to be kept
// (at once when it already has).
void page_tone_wait(int ms);
// window.confirm: 1 for OK.
int page_confirm(const char* text);
// Yields: mounts the storage-backed directory `dir` and loads its files; 0 when refused.
int page_open_storage(const char* dir);
// Yields: stores the files of that directory in the browser's storage; 0 when refused.
int page_store_files();
// Begins storing the files and asks the browser to commit at once; does not wait (the page
// notes a refusal).
void page_store_files_now();
// Whether the game may be asked to keep a scored game (1) or not (0; a request made lapses).
void page_offer_keep(int offered);
// 1 when the page, hidden or going away, asked for the game to be kept; the request is taken.
int page_take_keep_request();
// 1 when the page has been hidden since the last page_take_hidden; page_take_hidden also
// forgets it.
int page_hidden_since();
int page_take_hidden();
// Arms a timer of `ms` milliseconds at whose end the keep is due and the game is woken.
void page_keep_after(int ms);
// 1 when the timer of page_keep_after has run out since the last call; the keep is taken.
int page_take_keep_due();
// Disarms that timer and forgets a keep that is due.
void page_cancel_keep();
// Whether the saved-game files are free for the page's import to replace (1) or not (0).
void page_files_free(int free);
// What the document's title shows after the page's name: `before`, then, when `played_ms` is 0
// or more, the playing clock from `played_ms` on, running, and `after`.
void page_show_title(const char* before, double played_ms, const char* after);
// Tells the page the game has ended with `status`; the page offers to start again.
void page_game_ended(int status);
// Copies the page's settings text (the browser's storage) into `buffer` of `size` bytes, ended by
// a zero byte, when it fits; returns the bytes it takes with that zero byte.
int page_settings_text(char* buffer, int size);
// Keeps `text` as the page's settings text; 0 when the browser refused to. The page's panels then
// show the settings again.
int page_store_settings(const char* text);
// The page's panels show the settings as they stand.
void page_show_settings();
// Makes the directory `dir` and puts there the records' files that the page keeps.
void page_load_data(const char* dir);
// Keeps the records' files of `dir` (the page notes a refusal).
void page_keep_data(const char* dir);
// Offers the text file `name` holding `text` (UTF-8) as a download and copies the text.
void page_offer_file(const char* name, const char* text);
}
