// SPDX-License-Identifier: GPL-2.0-or-later
// The routines of page.h (an Emscripten JavaScript library). The yielding ones suspend the game
// with Asyncify until the page calls back; they are listed in ASYNCIFY_IMPORTS.
mergeInto(LibraryManager.library, {
  page_put_pixels: function (rgba) {
    Module.riddle.putPixels(HEAPU8.subarray(rgba, rgba + 640 * 480 * 4));
  },
  page_put_filled_rows: function (rgba, first, end, width, height) {
    const rows = HEAPU8.subarray(rgba, rgba + (end - first) * width * 4);
    Module.riddle.putFilledRows(rows, first, end, width, height);
  },
  page_scaling_changed: function (fill) {
    Module.riddle.scalingChanged(fill !== 0);
  },
  page_wait_for_key: function () {
    return Asyncify.handleSleep(wakeUp => {
      Module.riddle.wake = wakeUp;
    });
  },
  page_sleep_for_key: function (ms) {
    return Asyncify.handleSleep(wakeUp => {
      const timer = setTimeout(() => {
        Module.riddle.wake = null;
        wakeUp();
      }, ms);
      Module.riddle.wake = () => {
        clearTimeout(timer);
        wakeUp();
      };
    });
  },
  page_note_wait_point: function (input) {
    Module.riddle.noteWaitPoint(input !== 0);
  },
  page_start_tone: function () {
    Module.riddle.startTone();
  },
  page_tone_wait: function (ms) {
    return Asyncify.handleSleep(wakeUp => Module.riddle.toneWait(ms, wakeUp));
  },
  page_confirm: function (text) {
    return window.confirm(UTF8ToString(text)) ? 1 : 0;
  },
  page_open_storage: function (dir) {
    return Asyncify.handleSleep(wakeUp => {
      Module.riddle.openStorage(UTF8ToString(dir)).then(ok => wakeUp(ok ? 1 : 0));
    });
  },
  page_store_files: function () {
    return Asyncify.handleSleep(wakeUp => {
      Module.riddle.storeFiles().then(ok => wakeUp(ok ? 1 : 0));
    });
  },
  page_store_files_now: function () {
    Module.riddle.storeFilesNow();
  },
  page_offer_keep: function (offered) {
    Module.riddle.offerKeep(offered !== 0);
  },
  page_take_keep_request: function () {
    return Module.riddle.takeKeepRequest() ? 1 : 0;
  },
  page_hidden_since: function () {
    return Module.riddle.hidden ? 1 : 0;
  },
  page_take_hidden: function () {
    const hidden = Module.riddle.hidden;
    Module.riddle.hidden = false;
    return hidden ? 1 : 0;
  },
  page_keep_after: function (ms) {
    Module.riddle.keepTimer = setTimeout(() => {
      Module.riddle.keepTimer = null;
      Module.riddle.keepDue = true;
      Module.riddle.wakeGame();
    }, ms);
  },
  page_take_keep_due: function () {
    const due = Module.riddle.keepDue;
    Module.riddle.keepDue = false;
    return due ? 1 : 0;
  },
  page_cancel_keep: function () {
    clearTimeout(Module.riddle.keepTimer);
    Module.riddle.keepTimer = null;
    Module.riddle.keepDue = false;
  },
  page_files_free: function (free) {
    Module.riddle.filesFree = free !== 0;
  },
  page_show_title: function (before, playedMs, after) {
    Module.riddle.showTitle(UTF8ToString(before), playedMs, UTF8ToString(after));
  },
  page_game_ended: function (status) {
    Module.riddle.gameEnded(status);
  },
  page_load_data: function (dir) {
    Module.riddle.loadData(UTF8ToString(dir));
  },
  page_keep_data: function (dir) {
    Module.riddle.keepData(UTF8ToString(dir));
  },
  page_offer_file: function (name, text) {
    Module.riddle.offerFile(UTF8ToString(name), UTF8ToString(text));
  },
  page_settings_text: function (buffer, size) {
    const bytes = new TextEncoder().encode(Module.riddle.settingsText());
    if (bytes.length < size) {
      HEAPU8.set(bytes, buffer);
      HEAPU8[buffer + bytes.length] = 0;
    }
    return bytes.length + 1;
  },
  page_store_settings: function (text) {
    return Module.riddle.storeSettings(UTF8ToString(text)) ? 1 : 0;
  },
  page_show_settings: function () {
    Module.riddle.showSettings();
  },
});
