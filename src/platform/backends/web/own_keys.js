// SPDX-License-Identifier: GPL-2.0-or-later
// Keys of one's own on the page: each of the game's keys may be given one more key, set in the
// page's Keys panel and kept with the page's settings (settings_text.js) as the desktop keeps
// them, one `key_turn_left = j` line each, keys named as in riddle-replay scripts. The game's
// own keys always keep working and cannot be given; while a name is typed every key types
// itself.
import {game} from './runtime.js';
import {storedText, storeText, valueOf, withValue} from './settings_text.js';

// The settings key of each game key, its label, and the keydown `key` and `code` it stands for.
const kGameKeys = [
  ['key_up', 'Up', 'ArrowUp', 'ArrowUp'],
  ['key_down', 'Down', 'ArrowDown', 'ArrowDown'],
  ['key_left', 'Left', 'ArrowLeft', 'ArrowLeft'],
  ['key_right', 'Right', 'ArrowRight', 'ArrowRight'],
  ['key_turn_up', '8 turn up', '8', 'Digit8'],
  ['key_turn_down', '2 turn down', '2', 'Digit2'],
  ['key_turn_left', '4 turn left', '4', 'Digit4'],
  ['key_turn_right', '6 turn right', '6', 'Digit6'],
  ['key_next_face', '9 next face', '9', 'Digit9'],
  ['key_previous_face', '7 previous face', '7', 'Digit7'],
  ['key_enter', 'Enter', 'Enter', 'Enter'],
  ['key_esc', 'Esc', 'Escape', 'Escape'],
  ['key_pause', 'P pause', 'p', 'KeyP'],
];
const kOwn = new Set([
  'Up',
  'Down',
  'Left',
  'Right',
  '8',
  '2',
  '4',
  '6',
  '9',
  '7',
  'Enter',
  'Esc',
  'p',
]);
// Help, the colour-vision aid and the sound, on every screen: never given to a game key.
const kKept = new Set(['F1', 'F2', 'F3']);
const kKeptLine = 'F1, F2 and F3 are kept for help, the aid and the sound';
const kNames = {
  ' ': 'space',
  ArrowUp: 'Up',
  ArrowDown: 'Down',
  ArrowLeft: 'Left',
  ArrowRight: 'Right',
  Escape: 'Esc',
  PageUp: 'PgUp',
  PageDown: 'PgDn',
};
// A press by its script name: a character as typed, other keys by name, with the modifiers
// (Shift only before a key that types no character).
function nameOf(event) {
  const key = kNames[event.key] || event.key;
  return (
    (event.ctrlKey ? 'ctrl+' : '') +
    (event.altKey ? 'alt+' : '') +
    (event.shiftKey && key.length > 1 && key !== 'space' ? 'shift+' : '') +
    key
  );
}

// Key name -> the game key's [key, code], for the usable lines.
let bound = new Map();
const given = setting => valueOf(storedText(), setting) || '';
function load() {
  bound = new Map();
  kGameKeys.forEach(([setting, , key, code]) => {
    const name = given(setting);
    if (name && !kOwn.has(name) && !kKept.has(name) && !bound.has(name))
      bound.set(name, [key, code]);
  });
}
// Gives `name` to the game key of `setting` ('' takes it away); the other lines stay as they are.
function give(setting, name) {
  storeText(withValue(storedText(), setting, name || null));
  load();
}
load();

// The game key's [key, code] that a keydown stands for, or null; none while a name is typed.
export function boundKey(event) {
  return game._web_naming() === 1 ? null : bound.get(nameOf(event)) || null;
}

// ---- the panel ---------------------------------------------------------------------------
const panel = document.createElement('div');
panel.id = 'own-keys';
panel.setAttribute('role', 'dialog');
panel.setAttribute('aria-label', 'Keys');
panel.hidden = true;
const heading = document.createElement('p');
heading.textContent = 'Keys: give a game key one more key. Its own key always works too.';
const note = document.createElement('p');
note.setAttribute('role', 'status');
panel.append(heading);
let waiting = null; // the button that waits for a key
kGameKeys.forEach(([setting, label]) => {
  const row = document.createElement('div');
  const name = document.createElement('span');
  name.textContent = label;
  const choose = document.createElement('button');
  choose.type = 'button';
  choose.dataset.setting = setting;
  choose.setAttribute('aria-label', `${label}: one more key`);
  const show = () => {
    choose.textContent = given(setting) || '—';
  };
  show();
  choose.addEventListener('click', () => {
    waiting = {choose, setting, show};
    choose.textContent = 'press a key…';
  });
  const clear = document.createElement('button');
  clear.type = 'button';
  clear.textContent = 'clear';
  clear.setAttribute('aria-label', `${label}: clear`);
  clear.addEventListener('click', () => {
    give(setting, '');
    show();
  });
  row.append(name, choose, clear);
  panel.append(row);
});
const close = document.createElement('button');
close.type = 'button';
close.textContent = 'Close';
close.addEventListener('click', () => {
  panel.hidden = true;
  waiting = null;
});
panel.append(note, close);
document.body.append(panel);
const open = document.createElement('button');
Object.assign(open, {
  id: 'own-keys-open',
  type: 'button',
  textContent: 'Set keys',
  title: 'Give the game keys one more key each',
});
open.addEventListener('click', () => {
  open.blur();
  panel.hidden = !panel.hidden;
});
document.getElementById('about-link').before(open);

// While a button waits, the next key press is its key, and the game gets none.
export function keysTaken() {
  return waiting !== null;
}
addEventListener(
  'keydown',
  event => {
    if (!waiting || ['Shift', 'Control', 'Alt', 'Meta'].includes(event.key)) return;
    event.preventDefault();
    event.stopImmediatePropagation(); // the page's own handler must not take it as a game key
    const name = nameOf(event);
    const taken = kGameKeys.find(k => k[0] !== waiting.setting && given(k[0]) === name);
    if (kOwn.has(name)) note.textContent = `${name} is one of the game's own keys.`;
    else if (kKept.has(name)) note.textContent = `${name}: ${kKeptLine}.`;
    else if (taken) note.textContent = `${name} is given to ${taken[1]} already.`;
    else note.textContent = '';
    if (!note.textContent) give(waiting.setting, name);
    waiting.show();
    waiting = null;
  },
  true,
);
