// SPDX-License-Identifier: GPL-2.0-or-later
// The player's choices on the page: the bar's buttons "Colour-vision aid" and "Sound", and the
// keys F2 and F3, switch the colour-vision aid and the mute. They are kept with the page's
// settings (settings_text.js) under the desktop's keys and set again at each visit.
import {game, wakeGame} from './runtime.js';
import {storedText, storeText, valueOf, withValue} from './settings_text.js';

const buttons = {
  colour_aid: document.getElementById('colour-aid'),
  mute: document.getElementById('sound'),
};

// An on/off value. Anything else is reported once and ignored.
function flag(text, key) {
  const value = valueOf(text, key);
  if (value === null || value === 'off') return false;
  if (value === 'on') return true;
  console.warn(`twisting-riddle: ${key} = ${value} is neither on nor off; off is used`);
  return false;
}

const text = storedText();
const choices = {colour_aid: flag(text, 'colour_aid'), mute: flag(text, 'mute')};
let gameReady = false;

function show() {
  buttons.colour_aid.setAttribute('aria-pressed', String(choices.colour_aid));
  buttons.mute.setAttribute('aria-pressed', String(!choices.mute));
}
function apply() {
  if (gameReady) game._web_set_choices(choices.colour_aid ? 1 : 0, choices.mute ? 1 : 0);
}

// The game asks for the choices before its first frame.
export function applyChoices() {
  gameReady = true;
  apply();
}

// Switches one choice ('colour_aid' or 'mute'), keeps it and shows it at once.
export function toggleChoice(key) {
  choices[key] = !choices[key];
  storeText(withValue(storedText(), key, choices[key] ? 'on' : 'off'));
  show();
  apply();
  wakeGame(); // a game waiting for a key shows its frame in the new colours
}

for (const key of Object.keys(buttons))
  buttons[key].addEventListener('click', () => toggleChoice(key));
show();
