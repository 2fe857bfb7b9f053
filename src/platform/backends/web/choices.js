// SPDX-License-Identifier: GPL-2.0-or-later
// The player's choices on the page: the bar's buttons "Colour-vision aid" and "Sound", and the
// keys F2 and F3, switch the colour-vision aid and the mute in the game's settings
// (web_choices.cpp), which the page keeps. The buttons show what the settings give, after the
// options screen's changes too.
import {game, wakeGame} from './runtime.js';

const buttons = {
  colour_aid: document.getElementById('colour-aid'),
  mute: document.getElementById('sound'),
};
// The game's number of each choice (web_toggle_choice's).
const kWhich = {colour_aid: 0, mute: 1};
let gameReady = false;

// Shows each choice as the game has it; the game has read its settings.
export function showChoices() {
  gameReady = true;
  buttons.colour_aid.setAttribute('aria-pressed', String(game._web_choice_on(0) === 1));
  buttons.mute.setAttribute('aria-pressed', String(game._web_choice_on(1) === 0));
}

// Switches one choice ('colour_aid' or 'mute'); the game keeps it, and the buttons show it once
// kept.
export function toggleChoice(key) {
  if (!gameReady) return;
  game._web_toggle_choice(kWhich[key]);
  wakeGame(); // a game waiting for a key shows its frame in the new colours
}

for (const key of Object.keys(buttons))
  buttons[key].addEventListener('click', () => toggleChoice(key));
