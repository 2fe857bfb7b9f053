// SPDX-License-Identifier: GPL-2.0-or-later
// The game's runtime as the page's modules reach it: Emscripten's module object, which main.js
// hands to the build's factory (index.js) and which the factory fills with the game's exported
// functions (`_web_key_down` …), its file system (`FS`) and its memory (`HEAPU8`). `game.riddle`
// holds what the backend's page routines (page_library.js) call; page.js sets it.
export const game = {};

// Wakes the game if it waits for a key.
export function wakeGame() {
  const wake = game.riddle.wake;
  game.riddle.wake = null;
  if (wake) wake();
}

// Hands a keydown's `key` and `code` to the game, for the call that reads them (web_key_down,
// web_give_pressed_key).
export function handKey(key, code) {
  game.stringToUTF8(key, game._web_key_text(), 32);
  game.stringToUTF8(code, game._web_code_text(), 32);
}
