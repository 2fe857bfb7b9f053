// SPDX-License-Identifier: GPL-2.0-or-later
// The player's settings on the page (the colour-vision aid, the mute, keys of one's own), kept
// in the browser's storage as the desktop keeps its settings file: `key = value` lines, the last
// line of a key winning; comments and the lines of other keys stay as they are.
const kStorageKey = 'twisting-riddle settings';

// The stored text; '' without storage (the defaults, and changes last for this visit only).
export function storedText() {
  try {
    return localStorage.getItem(kStorageKey) || '';
  } catch (error) {
    return '';
  }
}

// Keeps `text`; without storage nothing is kept.
export function storeText(text) {
  try {
    localStorage.setItem(kStorageKey, text);
  } catch (error) {
    // Kept for this visit only.
  }
}

// The key a line sets, or '' (a comment, or no '=').
function keyOf(line) {
  const equals = line.indexOf('=');
  const key = equals < 0 ? '' : line.slice(0, equals).trim();
  return key.startsWith('#') ? '' : key;
}

// The value of `key` in `text` (its last line), or null where no line sets it.
export function valueOf(text, key) {
  const line = text
    .split('\n')
    .filter(l => keyOf(l) === key)
    .pop();
  return line === undefined ? null : line.slice(line.indexOf('=') + 1).trim();
}

// `text` with `key` set to `value` on its last line, else on a new one; with `value` null,
// without the lines of `key`.
export function withValue(text, key, value) {
  let lines = text ? text.replace(/\n$/, '').split('\n') : [];
  if (value === null) {
    lines = lines.filter(line => keyOf(line) !== key);
  } else {
    const at = lines.map(keyOf).lastIndexOf(key);
    if (at < 0) lines.push(`${key} = ${value}`);
    else lines[at] = `${key} = ${value}`;
  }
  return lines.map(line => `${line}\n`).join('');
}
