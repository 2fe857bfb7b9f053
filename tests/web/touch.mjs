// SPDX-License-Identifier: GPL-2.0-or-later
// Browser tests of play by touch: on a phone (390x844, ratio 3) and a tablet (1024x768) only the
// on-screen keys (found by their accessible names) and the typing field play a scored game,
// whose pictures are riddle-replay's for the same keys and whose saved files are the desktop's
// bytes; taps and swipes on the flat view give the pictures of the keys they stand for; a held
// key repeats; the picture fills the phone, beside or above the keys and never under them.
// Writes the phone's screenshots in both orientations. Chromium only.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';
import {
  exported,
  kHeight,
  kWidth,
  openPage,
  pageDir,
  readPng,
  replay,
  runScript,
  status,
  touchInput,
  until,
} from './harness.mjs';
import {installPad, padInput} from './pad.mjs';

// A phone's touch screen: 390x844 CSS pixels at ratio 3.
export const kPhone = {
  viewport: {width: 390, height: 844},
  device: {hasTouch: true, isMobile: true, deviceScaleFactor: 3},
};
const kPhoneLandscape = {viewport: {width: 844, height: 390}, device: kPhone.device};
// The tablet also runs with no service worker: the page works the same without one.
const kTablet = {
  viewport: {width: 1024, height: 768},
  device: {hasTouch: true, isMobile: true, deviceScaleFactor: 2, serviceWorkers: 'block'},
};
export const screenshotDir = path.join(path.dirname(pageDir), 'web-screenshots');

const box = (page, selector) =>
  page.evaluate(
    s =>
      [...document.querySelectorAll(s)].map(e => {
        const r = e.getBoundingClientRect();
        return {
          left: r.left,
          top: r.top,
          right: r.right,
          bottom: r.bottom,
          width: r.width,
          height: r.height,
        };
      }),
    selector,
  );
const overlaps = (a, b) =>
  a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

// A scored game at 4 divisions with turns and face steps, left with Esc, on the keys alone.
const kGame = `key Enter
wait
key Right Right Down Right Enter
wait
type Ann
time 10:00:00
key Enter
wait
snap start.png
key 8
wait
snap turned.png
key Right Up 4
wait
snap row_turned.png
key 9
wait
snap next_face.png
key 7 6 2
wait
snap back.png
advance 30
key Esc
wait
snap menu.png
`;

let game = null;
const gameReplay = () => (game ??= replay(kGame, 'touch-game'));

function keysTests() {
  for (const [label, device] of [
    ['phone', kPhone],
    ['tablet', kTablet],
  ]) {
    test(`touch, ${label}: a scored game on the page's keys alone, the desktop's pictures and bytes; the picture beside the keys`, async () => {
      const game = gameReplay();
      const session = await openPage(device);
      const {page} = session;
      await runScript(session, kGame, game.dir, `touch, ${label}`, touchInput);
      const files = await exported(page);
      for (const name of ['TAVIQ1.DAT', 'TAVIQ2.DAT']) {
        const bytes = files[name];
        assert.deepEqual(
          bytes,
          fs.readFileSync(path.join(game.dir, name)),
          `touch, ${label}: the saved ${name} against the desktop's`,
        );
      }

      // The picture: pixelated, never under a key, as large as its place allows.
      const [screen] = await box(page, '#screen');
      const keys = await box(page, '.key, #typing, #keys-toggle');
      const {width, height} = device.viewport;
      const pixelated = await page.evaluate(
        () => getComputedStyle(document.getElementById('screen')).imageRendering,
      );
      const bar = await box(page, '#bar > :not([hidden])');
      assert.equal(keys.length, 16, `touch, ${label}: the keys shown`);
      assert.deepEqual(
        keys.filter(k => overlaps(k, screen) || !(k.width > 0)),
        [],
        `touch, ${label}: keys over the picture or of no width`,
      );
      assert.deepEqual(
        bar.filter(b => overlaps(b, screen)),
        [],
        `touch, ${label}: the page's bar over the picture`,
      );
      assert.equal(pixelated, 'pixelated', `touch, ${label}: the picture's image-rendering`);
      if (label === 'tablet') {
        const beside = Math.min((width - 2 * 160) / kWidth, height / kHeight) * kWidth;
        assert.ok(
          Math.abs(screen.width - beside) < 0.5,
          `touch, tablet: the picture is ${screen.width} px wide, as wide as fits beside the keys (${beside})`,
        );
      }
      await session.close();
    });
  }
}

// The phone in both orientations: the figures and the screenshots.
function phoneTests() {
  test('touch, phone: the picture spans the width, fills the height between the keys in landscape; About', async () => {
    fs.mkdirSync(screenshotDir, {recursive: true});
    const game = gameReplay();
    const session = await openPage(kPhone);
    const {page} = session;
    const exercise = 'key Enter\nwait\nkey Right Right Enter\nwait\n';
    await runScript(session, exercise, game.dir, 'touch, phone', touchInput);
    const [portrait] = await box(page, '#screen');
    assert.ok(
      portrait.width >= 370 && portrait.left >= 0 && portrait.right <= 390,
      `touch, 390x844x3: the picture spans the width (${JSON.stringify(portrait)})`,
    );
    console.log(`figure: the picture on a 390x844 phone (ratio 3) ${portrait.width} CSS px wide`);
    await page.screenshot({path: path.join(screenshotDir, 'phone-portrait.png')});
    await page.setViewportSize(kPhoneLandscape.viewport);
    await page.waitForFunction(() => document.body.classList.contains('landscape'));
    const [landscape] = await box(page, '#screen');
    const pads = await box(page, '.pad');
    assert.equal(landscape.height, 390, "touch, 844x390: the picture's height");
    assert.equal(pads.length, 2, 'touch, 844x390: the pads of keys');
    assert.ok(
      pads.every(p => !overlaps(p, landscape)) &&
        pads[0].right <= landscape.left &&
        pads[1].left >= landscape.right,
      `touch, 844x390: the picture between the keys (${JSON.stringify({landscape, pads})})`,
    );
    await page.screenshot({path: path.join(screenshotDir, 'phone-landscape.png')});

    // About: the licence and the font's origin.
    await page.getByRole('link', {name: 'About'}).tap();
    const shown = await page.isVisible('#about');
    const about = shown ? (await page.textContent('#about')).replace(/\s+/g, ' ') : '';
    assert.match(about, /GPL-2\.0-or-later/, 'About names the licence');
    assert.match(
      about,
      /Debian's console-data package \(GPL-2\.0\)/,
      'About names where the font comes from',
    );
    await session.close();
  });
}

// The phone upright and on its side: every button of the bar and every on-screen key is a touch
// target of at least 44x44 CSS px, none over another, and the note of an import shows whole,
// under nothing (the bar included).
function targetTests() {
  for (const [label, device] of [
    ['upright', kPhone],
    ['on its side', kPhoneLandscape],
  ]) {
    const size = `${device.viewport.width}x${device.viewport.height}`;
    test(`touch, phone ${label}: bar buttons and keys of 44x44 CSS px at least; the import note in sight`, async () => {
      const session = await openPage(device);
      const {page} = session;
      await until(page, st => st.pauseWaits >= 1, null, 'the title');
      await page.evaluate(() => {
        if (!document.body.classList.contains('keys-shown'))
          document.getElementById('show-keys').click();
      });
      await page.setInputFiles('#import-files', {
        name: 'TAVIQ1.DAT',
        mimeType: 'application/octet-stream',
        buffer: Buffer.alloc(58),
      });
      await page.waitForFunction(() => document.getElementById('note').textContent !== '');
      const got = await page.evaluate(() => {
        const shown = e =>
          e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
        const all = [...document.querySelectorAll('#bar button, #bar a, .key, #keys-toggle')];
        const targets = all.filter(shown);
        const note = document.getElementById('note');
        const r = note.getBoundingClientRect();
        const [x, y] = [(r.left + r.right) / 2, (r.top + r.bottom) / 2];
        return {
          all: all.length,
          hidden: all.length - targets.length,
          small: targets
            .map(e => [e.id || e.textContent.trim(), e.getBoundingClientRect()])
            .filter(([, b]) => b.width < 44 || b.height < 44)
            .map(([name, b]) => `${name} ${b.width}x${b.height}`),
          // A target's middle shows the target itself: no other button lies over it.
          covered: targets
            .filter(e => {
              const b = e.getBoundingClientRect();
              return !e.contains(
                document.elementFromPoint((b.left + b.right) / 2, (b.top + b.bottom) / 2),
              );
            })
            .map(e => e.id || e.className),
          noteShown: shown(note) && r.top >= 0 && r.bottom <= innerHeight,
          atNote: note.contains(document.elementFromPoint(x, y)),
        };
      });
      assert.ok(got.all > 20, `touch, ${size}: the bar's buttons and the keys (${got.all})`);
      assert.deepEqual(
        {
          hidden: got.hidden,
          small: got.small,
          covered: got.covered,
          noteShown: got.noteShown,
          atNote: got.atNote,
        },
        {hidden: 0, small: [], covered: [], noteShown: true, atNote: true},
        `touch, ${size}: the targets not shown, those under 44x44 CSS px, those covered; the note in the viewport and on top`,
      );
      await session.close();
    });
  }
}

// Gestures on the flat view of an exercise game at n divisions, the cursor starting at column 1,
// row 1: each gives the picture of the keys it stands for. Returns the session and its touch.
async function gestureGame(n, gestures) {
  const cell = 120 / n;
  const start = `key Enter\nwait\nkey ${Array(n - 2)
    .fill('Right')
    .join(' ')} Enter\nwait\n`;
  // riddle-replay's keys go in 15 at a time, as many as the queue holds.
  const keyLines = keys =>
    keys
      .split(' ')
      .reduce(
        (lines, key, i) => lines + (i % 15 ? ` ${key}` : `${i ? '\nwait\n' : ''}key ${key}`),
        '',
      );
  const script =
    start + gestures.map((g, i) => `${keyLines(g.keys)}\nwait\nsnap gesture${i}.png\n`).join('');
  const desktop = replay(script, `gestures-${n}`);
  const session = await openPage(kPhone);
  const {page} = session;
  await runScript(session, start, desktop.dir, `gestures at ${n}`, touchInput);
  const cdp = await session.context.newCDPSession(page);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {type, touchPoints: points});
  for (const [i, g] of gestures.entries()) {
    const [screen] = await box(page, '#screen');
    const scale = screen.width / kWidth;
    const x = screen.left + (260 + (g.cell[0] - 0.5) * cell) * scale;
    const y = screen.top + (360 - (g.cell[1] - 0.5) * cell) * scale;
    const before = await status(page);
    if (!g.move) {
      await page.touchscreen.tap(x, y);
    } else {
      await touch('touchStart', [{x, y}]);
      for (let step = 1; step <= 4; ++step)
        await touch('touchMove', [{x: x + g.move[0] * 10 * step, y: y + g.move[1] * 10 * step}]);
      await touch('touchEnd', []);
    }
    // A press and its release, read by the game before it waits again.
    await until(
      page,
      (st, a) =>
        st.pointerEvents === a[0] && st.pointerEventsAtInputWait === a[0] && st.inputWaits > a[1],
      [before.pointerEvents + 2, before.inputWaits],
      `${g.what}: its keys`,
    );
    await runScript(session, `snap gesture${i}.png\n`, desktop.dir, `gestures at ${n}: ${g.what}`);
  }
  return {session, touch};
}

function gestureTests() {
  test('touch, phone: taps and swipes on the flat view give the pictures of their keys; a held key repeats', async () => {
    const {session, touch} = await gestureGame(4, [
      {what: 'a tap on column 3, row 2', cell: [3, 2], keys: 'Right Right Up'},
      {
        what: 'a swipe right from column 2, row 4',
        cell: [2, 4],
        move: [1, 0],
        keys: 'Left Up Up 6',
      },
      {
        what: 'a swipe up from column 4, row 1',
        cell: [4, 1],
        move: [0, -1],
        keys: 'Right Right Down Down Down 8',
      },
      {
        what: 'a swipe left from column 1, row 1',
        cell: [1, 1],
        move: [-1, 0],
        keys: 'Left Left Left 4',
      },
      {
        what: 'a swipe down from column 2, row 3',
        cell: [2, 3],
        move: [0, 1],
        keys: 'Right Up Up 2',
      },
      {what: 'a tap on column 4, row 4', cell: [4, 4], keys: 'Right Right Up'},
    ]);
    const {page} = session;

    // A key held down repeats, as a held key does: the turn key, held 1 s, turns the row again
    // and again.
    const before = (await status(page)).keys;
    const [key] = await box(page, '.key-4');
    await touch('touchStart', [{x: key.left + key.width / 2, y: key.top + key.height / 2}]);
    await page.waitForTimeout(1000);
    await touch('touchEnd', []);
    const held = (await status(page)).keys - before;
    assert.ok(held >= 5 && held <= 16, `a turn key held for 1 s repeats (${held} presses)`);
    await session.close();
  });

  // At 10 divisions a swipe from the far corner is 19 keys, more than the game's key queue holds:
  // the game reads them all.
  test('touch, phone: a swipe of 19 keys at 10 divisions is read whole', async () => {
    const {session} = await gestureGame(10, [
      {
        what: 'a swipe up from column 10, row 10',
        cell: [10, 10],
        move: [0, -1],
        keys: `${Array(9).fill('Right').join(' ')} ${Array(9).fill('Up').join(' ')} 8`,
      },
    ]);
    await session.close();
  });
}

// Undo and redo from the turning pad's buttons (by their accessible names) and from the gamepad's
// X and Y: the pictures are riddle-replay's for Backspace and Ctrl+Y, the undo giving back the
// picture from before the turn.
function undoTests() {
  test("undo and redo: the turning pad's buttons and the gamepad's X and Y as Backspace and Ctrl+Y", async () => {
    const start = 'key Enter\nwait\nkey Right Enter\nwait\nkey Right\nwait\nsnap before.png\n';
    const turns =
      'key 8\nwait\nsnap turned.png\nkey Backspace\nwait\nsnap undone.png\n' +
      'key ctrl+Y\nwait\nsnap redone.png\n';
    const desktop = replay(start + turns, 'undo');
    const undone = readPng(path.join(desktop.dir, 'undone.png')).data;
    assert.ok(
      undone.equals(readPng(path.join(desktop.dir, 'before.png')).data) &&
        !undone.equals(readPng(path.join(desktop.dir, 'turned.png')).data),
      "riddle-replay's undo gives back the picture from before the turn",
    );
    const session = await openPage(kPhone);
    const {page} = session;
    const names = await Promise.all(
      ['.key-Backspace', '.key-ctrl-Y'].map(k => page.locator(k).getAttribute('aria-label')),
    );
    assert.deepEqual(names, ['undo (Backspace)', 'redo (ctrl+Y)'], "the buttons' names");
    await runScript(session, start + turns, desktop.dir, 'undo, turning pad', touchInput);
    await session.close();

    const pad = await openPage({init: `(${installPad})()`});
    await runScript(pad, start + turns, desktop.dir, 'undo, gamepad', padInput);
    await pad.close();
  });
}

export function touchTests() {
  undoTests();
  keysTests();
  phoneTests();
  targetTests();
  gestureTests();
}
