// SPDX-License-Identifier: GPL-2.0-or-later
// Keys of one's own on the page: the Keys panel gives each of the game's keys one more key, or
// takes it away, as the options screen does. The game's keys, the name of a key pressed, the
// reason a key cannot be given and the keys in force all come from the game
// (web_choices.cpp, web_keys.cpp), which keeps them in the page's settings as the desktop keeps
// them in its file.
import {game, handKey} from './runtime.js';

const panel = document.createElement('div');
panel.id = 'own-keys';
panel.setAttribute('role', 'dialog');
panel.setAttribute('aria-label', 'Keys');
panel.hidden = true;
const heading = document.createElement('p');
heading.textContent = 'Keys: give a game key one more key. Its own key always works too.';
const note = document.createElement('p');
note.setAttribute('role', 'status');
const rows = document.createElement('div');
panel.append(heading, rows);
let waiting = null; // the row that waits for a key
// Each row's show(): its key of one's own as the game has it.
const shows = [];

// One row of the panel: the game's key number `index`, its key of one's own, and its clear.
function addRow(index) {
  const label = game.UTF8ToString(game._web_bindable_label(index));
  const row = document.createElement('div');
  const name = document.createElement('span');
  name.textContent = label;
  const choose = document.createElement('button');
  choose.type = 'button';
  choose.dataset.setting = game.UTF8ToString(game._web_bindable_setting(index));
  choose.setAttribute('aria-label', `${label}: one more key`);
  const show = () => {
    choose.textContent = game.UTF8ToString(game._web_own_key(index)) || '—';
  };
  choose.addEventListener('click', () => {
    waiting = {index, show};
    choose.textContent = 'press a key…';
  });
  const clear = document.createElement('button');
  clear.type = 'button';
  clear.textContent = 'clear';
  clear.setAttribute('aria-label', `${label}: clear`);
  clear.addEventListener('click', () => {
    note.textContent = game.UTF8ToString(game._web_clear_own_key(index));
    show();
  });
  row.append(name, choose, clear);
  rows.append(row);
  shows.push(show);
}

// Shows each game key's key of one's own as the game has it; the game has read its settings.
export function showOwnKeys() {
  if (!shows.length) for (let i = 0; i < game._web_bindable_count(); ++i) addRow(i);
  shows.forEach(show => show());
}

const close = document.createElement('button');
close.type = 'button';
close.textContent = 'Close';
close.addEventListener('click', () => {
  panel.hidden = true;
  if (waiting) waiting.show();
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

// While a row waits, the next key press is its key, and the game gets none.
export function keysTaken() {
  return waiting !== null;
}
addEventListener(
  'keydown',
  event => {
    if (!waiting || ['Shift', 'Control', 'Alt', 'Meta'].includes(event.key)) return;
    event.preventDefault();
    event.stopImmediatePropagation(); // the page's own handler must not take it as a game key
    handKey(event.key, event.code);
    note.textContent = game.UTF8ToString(
      game._web_give_pressed_key(
        waiting.index,
        event.shiftKey ? 1 : 0,
        event.ctrlKey ? 1 : 0,
        event.altKey ? 1 : 0,
      ),
    );
    waiting.show();
    waiting = null;
  },
  true,
);
