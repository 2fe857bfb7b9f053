// SPDX-License-Identifier: GPL-2.0-or-later
// The page's settings text (the colour-vision aid, the mute, keys of one's own), kept in the
// browser's storage as the desktop keeps its settings file. The game reads it at the start and
// changes it by the same code as the desktop's (web_choices.cpp); the page only keeps it.
const kStorageKey = 'twisting-riddle settings';

// The stored text; '' without storage (the defaults, and changes last for this visit only).
export function storedText() {
  try {
    return localStorage.getItem(kStorageKey) || '';
  } catch (error) {
    return '';
  }
}

// Keeps `text`; false when the browser refused (the change then lasts for this visit only).
export function storeText(text) {
  try {
    localStorage.setItem(kStorageKey, text);
    return true;
  } catch (error) {
    return false;
  }
}
