// SPDX-License-Identifier: GPL-2.0-or-later
// Play by touch: on-screen keys, a text field that raises the device's keyboard, and gestures on
// the flat view. Every one of them becomes key presses through the page's one key path
// (Module.riddle.press), so the game, its pictures and its saves see only keys. Runs inside the
// module (--post-js) after page.js.
(() => {
  const riddle = Module.riddle;
  const canvas = document.getElementById('screen');

  // The keys, by the names replay scripts give them: the keydown `key` and `code` they stand for,
  // and their visible labels (arrows that checkers of colour contrast read as symbols). Two pads: moving (and menus) and turning.
  const kKeys = [
    [['Up', 'ArrowUp', 'ArrowUp', '⬆'], ['Left', 'ArrowLeft', 'ArrowLeft', '⬅'],
     ['Right', 'ArrowRight', 'ArrowRight', '➡'], ['Down', 'ArrowDown', 'ArrowDown', '⬇'],
     ['Esc', 'Escape', 'Escape', 'Esc'], ['Enter', 'Enter', 'Enter', 'Enter ⏎']],
    [['8', '8', 'Digit8', 'turn ↑'], ['4', '4', 'Digit4', 'turn ←'], ['6', '6', 'Digit6', 'turn →'],
     ['2', '2', 'Digit2', 'turn ↓'], ['7', '7', 'Digit7', 'prev face'],
     ['9', '9', 'Digit9', 'next face']],
  ];
  const kByName = Object.fromEntries(kKeys.flat().map(k => [k[0], k]));
  const kRepeatDelayMs = 500, kRepeatMs = 50;  // a held key repeats as a keyboard's does
  const kQueueRoom = 15;                        // keys the game's queue holds

  const press = name => riddle.press(kByName[name][1], kByName[name][2]);

  // ---- the on-screen keys ------------------------------------------------------------------
  function makeKey([name, key, code, label]) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = `key key-${name}`;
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
      event.preventDefault();  // keeps the focus (and the device's keyboard) where it is
      if (!riddle.running || repeat !== null) return;
      riddle.press(key, code, event.timeStamp);
      const again = delay => {
        repeat = setTimeout(() => {
          riddle.press(key, code);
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
  Object.assign(typing, {id: 'typing', type: 'text', autocomplete: 'off', spellcheck: false,
                         placeholder: 'type…'});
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
      riddle.layout.keysShown = !riddle.layout.keysShown;
      button.blur();
      riddle.layout.fit();
    });
  }

  // ---- gestures on the flat view -------------------------------------------------------------
  // The flat view is the square (260,240)-(380,360) of the picture, n x n cells, column 1 at the
  // left, row 1 at the bottom. A tap moves the star to the cell; a swipe from a cell along its
  // row or column turns that layer the swipe's way. Each becomes arrows then one turn key, worked
  // out when the game waits for a key with nothing queued, so that the cursor read is current.
  const kFlat = {left: 260, top: 240, side: 120};
  const kSwipeCssPx = 16;  // a shorter move is a tap
  const actions = [];      // gestures not yet turned into keys
  let pending = [];        // keys of the gesture being sent, beyond the queue's room

  function readView() {
    const view = HEAP32.subarray(Module._web_play_view() >> 2);
    return {playing: view[0] === 1, n: view[1], column: view[2], row: view[3], naming: view[4] === 1};
  }

  function cellAt(event) {
    const box = canvas.getBoundingClientRect();
    const x = (event.clientX - box.left) * 640 / box.width - kFlat.left;
    const y = (event.clientY - box.top) * 480 / box.height - kFlat.top;
    if (x < 0 || y < 0 || x >= kFlat.side || y >= kFlat.side) return null;
    return {x, y};
  }

  function keysFor(action, view) {
    const n = view.n;
    const column = Math.floor(action.start.x * n / kFlat.side) + 1;
    const row = n - Math.floor(action.start.y * n / kFlat.side);
    const steps = (count, more, fewer) => Array(Math.abs(count)).fill(count > 0 ? more : fewer);
    const keys = [...steps(column - view.column, 'Right', 'Left'),
                  ...steps(row - view.row, 'Up', 'Down')];
    if (action.turn) keys.push(action.turn);
    return keys;
  }

  // Sends what fits in the game's queue when the game waits with nothing queued.
  function pump() {
    if (!riddle.running || !riddle.wake) return;
    if (!pending.length && actions.length) {
      const view = readView();
      const action = actions.shift();
      if (view.playing) pending = keysFor(action, view);
    }
    pending.splice(0, kQueueRoom).forEach(press);
  }

  // The name entry raises the device's keyboard, and lowers it when the name is taken.
  let naming = false;
  const noteWaitPoint = riddle.noteWaitPoint;
  riddle.noteWaitPoint = input => {
    noteWaitPoint(input);
    if (!input) return;
    if (pending.length || actions.length) setTimeout(pump, 0);
    const wasNaming = naming;
    naming = readView().naming;
    if (naming && document.activeElement !== typing) typing.focus();
    if (!naming && wasNaming) typing.blur();
  };

  let gesture = null;
  canvas.addEventListener('pointerdown', event => {
    const start = cellAt(event);
    gesture = start && {start, x: event.clientX, y: event.clientY, id: event.pointerId};
  });
  canvas.addEventListener('pointercancel', () => { gesture = null; });
  canvas.addEventListener('pointerup', event => {
    if (!gesture || gesture.id !== event.pointerId) return;
    const dx = event.clientX - gesture.x, dy = event.clientY - gesture.y;
    let turn = null;
    if (Math.max(Math.abs(dx), Math.abs(dy)) >= kSwipeCssPx)
      turn = Math.abs(dx) >= Math.abs(dy) ? (dx > 0 ? '6' : '4') : (dy < 0 ? '8' : '2');
    actions.push({start: gesture.start, turn});
    gesture = null;
    pump();
  });
  canvas.style.touchAction = 'none';
})();
