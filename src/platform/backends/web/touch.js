// SPDX-License-Identifier: GPL-2.0-or-later
// Play by touch and mouse: on-screen keys, a text field that raises the device's keyboard, and
// the pointer on the picture. The keys go through the page's one key path (riddle.press), the
// pointer's presses and wheel steps to the game as they are (riddle.pointer), which reads
// gestures on the flat view as keys.
import {layout} from './layout.js';
import {kPointerCancel, kPointerDown, kPointerUp, kWheelDown, kWheelUp} from './page_constants.js';
import {riddle, whenInputWaits} from './page.js';
import {game} from './runtime.js';

const canvas = document.getElementById('screen');

// The keys, by the names replay scripts give them: the keydown `key` and `code` they stand for,
// their visible labels (arrows that checkers of colour contrast read as symbols) and whether Ctrl
// is held. Two pads: moving (and menus), and turning with the undo and the redo.
const kKeys = [
  [
    ['Up', 'ArrowUp', 'ArrowUp', '⬆'],
    ['Left', 'ArrowLeft', 'ArrowLeft', '⬅'],
    ['Right', 'ArrowRight', 'ArrowRight', '➡'],
    ['Down', 'ArrowDown', 'ArrowDown', '⬇'],
    ['Esc', 'Escape', 'Escape', 'Esc'],
    ['Enter', 'Enter', 'Enter', 'Enter ⏎'],
  ],
  [
    ['8', '8', 'Digit8', 'turn ↑'],
    ['4', '4', 'Digit4', 'turn ←'],
    ['6', '6', 'Digit6', 'turn →'],
    ['2', '2', 'Digit2', 'turn ↓'],
    ['7', '7', 'Digit7', 'prev face'],
    ['9', '9', 'Digit9', 'next face'],
    ['Backspace', 'Backspace', 'Backspace', 'undo'],
    ['ctrl+Y', 'y', 'KeyY', 'redo', true],
  ],
];
const kRepeatDelayMs = 500,
  kRepeatMs = 50; // a held key repeats as a keyboard's does

// ---- the on-screen keys ------------------------------------------------------------------
function makeKey([name, key, code, label, ctrl = false]) {
  const button = document.createElement('button');
  button.type = 'button';
  button.className = `key key-${name.replace('+', '-')}`;
  button.tabIndex = -1;
  // The accessible name holds the visible label, as speech input says it, and the key's name.
  button.setAttribute('aria-label', label.includes(name) ? label : `${label} (${name})`);
  button.textContent = label;
  let repeat = null;
  const release = () => {
    clearTimeout(repeat);
    repeat = null;
  };
  button.addEventListener('pointerdown', event => {
    event.preventDefault(); // keeps the focus (and the device's keyboard) where it is
    if (!riddle.running || repeat !== null) return;
    riddle.press(key, code, event.timeStamp, ctrl);
    const again = delay => {
      repeat = setTimeout(() => {
        riddle.press(key, code, performance.now(), ctrl);
        again(kRepeatMs);
      }, delay);
    };
    again(kRepeatDelayMs);
  });
  for (const type of ['pointerup', 'pointercancel', 'pointerleave'])
    button.addEventListener(type, release);
  button.addEventListener('contextmenu', event => event.preventDefault());
  return button;
}

const pads = kKeys.map((keys, i) => {
  const pad = document.createElement('div');
  pad.className = `pad pad-${i ? 'turn' : 'move'}`;
  keys.forEach(k => pad.append(makeKey(k)));
  document.querySelector('main').append(pad);
  return pad;
});

// ---- the typing field: the device's keyboard -----------------------------------------------
// Characters typed into it go to the game one by one (those outside code page 437 are dropped
// by the key map, as on the desktop); Backspace and Enter arrive as keydowns or, from some
// on-screen keyboards, as an edit of the field.
const typing = document.createElement('input');
Object.assign(typing, {
  id: 'typing',
  type: 'text',
  autocomplete: 'off',
  spellcheck: false,
  placeholder: 'type…',
});
typing.setAttribute('aria-label', 'Type');
typing.setAttribute('autocapitalize', 'off');
typing.setAttribute('autocorrect', 'off');
typing.setAttribute('enterkeyhint', 'done');
const sendTyped = () => {
  const text = typing.value;
  typing.value = '';
  for (const c of text) riddle.press(c, '');
};
typing.addEventListener('input', event => {
  if (!event.isComposing) sendTyped();
});
typing.addEventListener('compositionend', sendTyped);
typing.addEventListener('beforeinput', event => {
  if (event.inputType === 'deleteContentBackward') {
    event.preventDefault();
    riddle.press('Backspace', 'Backspace');
  } else if (event.inputType === 'insertLineBreak') {
    event.preventDefault();
    riddle.press('Enter', 'Enter');
  }
});
pads[0].append(typing);

// Shows or hides the keys (this button, and Keys in the page's bar); on a touch screen their
// place stays, with this button in it.
const toggle = document.createElement('button');
Object.assign(toggle, {id: 'keys-toggle', type: 'button', textContent: 'show / hide keys'});
pads[1].append(toggle);
for (const button of [toggle, document.getElementById('show-keys')]) {
  button.addEventListener('click', () => {
    layout.keysShown = !layout.keysShown;
    button.blur();
    layout.fit();
  });
}

// ---- the pointer on the picture ------------------------------------------------------------
// Presses, releases and wheel steps on the picture go to the game in frame pixels; the game
// reads a tap, a swipe along a row or column and a wheel step on the flat view as the keys
// they stand for.
const kSwipeCssPx = 16; // a shorter move is a tap
function sendPointer(kind, event) {
  const box = canvas.getBoundingClientRect();
  const scale = box.width / 640;
  riddle.pointer(
    kind,
    (event.clientX - box.left) / scale,
    (event.clientY - box.top) / scale,
    kSwipeCssPx / scale,
    event.timeStamp,
  );
}
let pressed = null; // the pointer pressed on the picture
canvas.addEventListener('pointerdown', event => {
  if (!riddle.running || event.button !== 0) return;
  pressed = event.pointerId;
  sendPointer(kPointerDown, event);
});
canvas.addEventListener('pointerup', event => {
  if (event.pointerId !== pressed) return;
  pressed = null;
  sendPointer(kPointerUp, event);
});
canvas.addEventListener('pointercancel', event => {
  if (event.pointerId !== pressed) return;
  pressed = null;
  sendPointer(kPointerCancel, event);
});
// A notch of a mouse wheel is one step; a touchpad's small movements add up to one.
const kWheelStep = {0: 40, 1: 1, 2: 1}; // pixels, lines, pages
let wheel = 0;
canvas.addEventListener(
  'wheel',
  event => {
    event.preventDefault();
    if (!riddle.running) return;
    if (Math.sign(event.deltaY) !== Math.sign(wheel)) wheel = 0;
    wheel += event.deltaY;
    if (Math.abs(wheel) < kWheelStep[event.deltaMode]) return;
    sendPointer(wheel < 0 ? kWheelUp : kWheelDown, event);
    wheel = 0;
  },
  {passive: false},
);
canvas.style.touchAction = 'none';

// The name entry raises the device's keyboard, and lowers it when the name is taken.
let naming = false;
whenInputWaits(() => {
  const wasNaming = naming;
  naming = game._web_naming() === 1;
  if (naming && document.activeElement !== typing) typing.focus();
  if (!naming && wasNaming) typing.blur();
});
