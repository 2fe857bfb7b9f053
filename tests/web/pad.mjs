// SPDX-License-Identifier: GPL-2.0-or-later
// A gamepad for the browser suite, in every engine: a script run before the page's own replaces
// navigator.getGamepads with one pad of the standard mapping, whose buttons and sticks the test
// presses (window.testPad.press); `padInput` presses a replay script's keys on it.
import {until} from './harness.mjs';

export function installPad() {
  const pad = {
    index: 0,
    id: 'test pad',
    connected: true,
    mapping: 'standard',
    timestamp: 0,
    axes: [0, 0, 0, 0],
    buttons: Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0})),
  };
  // The control pressed (a button, or a stick's axis moved to `value`), until the page has pressed
  // its key: the next read of the pad after that finds it let go, however slowly the test runs.
  let held = null;
  const set = (kind, index, value) => {
    if (kind === 'button') pad.buttons[index] = {pressed: value !== 0, touched: value !== 0, value};
    else pad.axes[index] = value;
  };
  Object.defineProperty(window, 'testPad', {
    value: {
      press(kind, index, value) {
        held = {kind, index, keys: window.riddleStatus.keys};
        set(kind, index, value);
      },
    },
  });
  Object.defineProperty(navigator, 'getGamepads', {
    configurable: true,
    value: () => {
      if (held && window.riddleStatus.keys > held.keys) {
        set(held.kind, held.index, 0);
        held = null;
      }
      return [pad, null, null, null];
    },
  });
}

// The control each key of a replay script is pressed with: a button, or a stick's axis moved
// all the way one way. The arrows by the D-pad, Right by the left stick; the undo and the redo
// by X and Y.
const kControls = {
  Enter: ['button', 0],
  Esc: ['button', 1],
  Up: ['button', 12],
  Down: ['button', 13],
  Left: ['button', 14],
  Right: ['axis', 0, 1],
  7: ['button', 4],
  9: ['button', 5],
  6: ['axis', 2, 1],
  4: ['axis', 2, -1],
  8: ['axis', 3, -1],
  2: ['axis', 3, 1],
  Backspace: ['button', 2],
  'ctrl+Y': ['button', 3],
};

export const padInput = {
  // Presses the control until the page has pressed its key once, then waits for a read of the
  // pad without it, so that a second press of the same key is a new one.
  key: async (tab, name) => {
    const control = kControls[name];
    if (!control) throw new Error(`no gamepad control for the key ${name}`);
    const before = await tab.evaluate(([kind, index, way = 1]) => {
      window.testPad.press(kind, index, way);
      return {...window.riddleStatus, keyToFrameMs: undefined};
    }, control);
    const pressed = await until(
      tab,
      (st, keys) => st.keys > keys,
      before.keys,
      `the pad's ${name}`,
    );
    await until(
      tab,
      (st, polls) => st.padPolls > polls,
      pressed.padPolls,
      `the pad's ${name} let go`,
    );
  },
  type: () => {
    throw new Error('a gamepad types no text');
  },
};
