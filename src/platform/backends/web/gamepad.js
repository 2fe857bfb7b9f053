// SPDX-License-Identifier: GPL-2.0-or-later
// A gamepad of the standard mapping plays as the keyboard: each button is one key, through the
// page's one key path. The pads are read once a frame, and only while one is connected and the
// page is visible: otherwise no frame is asked for.
import {riddle, status} from './page.js';

status.padPolls = 0;
const kRepeatDelayMs = 500,
  kRepeatMs = 50; // a held arrow repeats as a keyboard's does
const kFlick = 0.5,
  kRest = 0.25; // a stick counts past kFlick, until back under kRest

const kUp = ['ArrowUp', 'ArrowUp'],
  kDown = ['ArrowDown', 'ArrowDown'];
const kLeft = ['ArrowLeft', 'ArrowLeft'],
  kRight = ['ArrowRight', 'ArrowRight'];
const kEnter = ['Enter', 'Enter'],
  kEsc = ['Escape', 'Escape'];
const digit = d => [d, `Digit${d}`];
// The undo and the redo: Backspace and Ctrl+Y.
const kUndo = ['Backspace', 'Backspace'],
  kRedo = ['y', 'KeyY', true];
const button = (index, key, repeats = false) => ({
  key,
  repeats,
  down: pad => pad.buttons[index] !== undefined && pad.buttons[index].pressed,
});
const stick = (axis, sign, key, repeats = false) => ({
  key,
  repeats,
  down: (pad, held) => (pad.axes[axis] || 0) * sign > (held ? kRest : kFlick),
});
const kControls = [
  button(12, kUp, true),
  button(13, kDown, true),
  button(14, kLeft, true),
  button(15, kRight, true),
  stick(1, -1, kUp, true),
  stick(1, 1, kDown, true),
  stick(0, -1, kLeft, true),
  stick(0, 1, kRight, true),
  button(0, kEnter),
  button(9, kEnter),
  button(1, kEsc),
  button(8, kEsc),
  button(2, kUndo),
  button(3, kRedo),
  button(4, digit('7')),
  button(5, digit('9')),
  stick(2, 1, digit('6')),
  stick(2, -1, digit('4')),
  stick(3, -1, digit('8')),
  stick(3, 1, digit('2')),
];

const pads = () =>
  (navigator.getGamepads ? [...navigator.getGamepads()] : []).filter(
    pad => pad && pad.connected && pad.mapping === 'standard',
  );
// Each control held, by pad and control: when it repeats next (never for one that does not).
const held = new Map();
let frame = null;

function poll(now) {
  frame = null;
  ++status.padPolls;
  for (const pad of pads()) {
    kControls.forEach((control, i) => {
      const id = `${pad.index} ${i}`;
      if (!control.down(pad, held.has(id))) {
        held.delete(id);
        return;
      }
      const next = held.get(id);
      if (next !== undefined && now < next) return;
      const [key, code, ctrl = false] = control.key;
      if (riddle.running) riddle.press(key, code, performance.now(), ctrl);
      held.set(
        id,
        next !== undefined ? next + kRepeatMs : control.repeats ? now + kRepeatDelayMs : Infinity,
      );
    });
  }
  schedule();
}

function schedule() {
  if (frame === null && document.visibilityState === 'visible' && pads().length)
    frame = requestAnimationFrame(poll);
}
function stop() {
  if (frame !== null) cancelAnimationFrame(frame);
  frame = null;
  held.clear();
}
addEventListener('gamepadconnected', schedule);
addEventListener('gamepaddisconnected', () => {
  if (!pads().length) stop();
});
document.addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'visible') schedule();
  else stop();
});
schedule();
