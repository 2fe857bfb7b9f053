// SPDX-License-Identifier: GPL-2.0-or-later
// The browser suite's cases of play in each engine: every screen and the tone, a gamepad, the
// document's title and the status line, a game saved and continued after a reload with the
// desktop's bytes and the note on keeping saved games, the colour-vision aid and the mute, a key
// of one's own, the page offline once its service worker controls it, the on-screen keys by touch.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {replay, scriptOf, settingsFile, status, until} from './harness.mjs';
import {hide, savedBytes} from './cases.mjs';
import {installPad, padInput} from './pad.mjs';
import {desktopBytes, keys, once, poll, taps} from './suite_helpers.mjs';

// `engine` gives the engine once started; `session` opens a fresh profile on the page; `run`
// types a replay script into it; `serverDown` takes the engine's server down and up again.
export function playCases({name, session, run, serverDown}) {
  // Every screen of a visit, at two cube sizes, to the farewell and the page's end; what the
  // tone and the gamepad did meanwhile.
  const screens = once(async () => {
    const text = scriptOf('screens.script');
    const desktop = replay(text, 'screens');
    const s = await session();
    await run(s, text, desktop.dir, 'screens');
    const {tones, padPolls} = await status(s.page);
    const beeps = desktop.log.split('\n').filter(l => l === 'beep').length;
    // The page sounds nothing where the browser's audio does not run (no sound device).
    const audio = await s.page.evaluate(async () => {
      const context = new AudioContext();
      await Promise.race([context.resume(), new Promise(resolve => setTimeout(resolve, 1000))]);
      return context.state;
    });
    await s.profile.close();
    return {tones, padPolls, beeps, audio};
  });
  test(`${name}: every screen of a visit as riddle-replay draws it; with no gamepad the page never reads one`, async () => {
    assert.equal((await screens()).padPolls, 0, 'the gamepad reads');
  });
  test(`${name}: the tone sounds as often as riddle-replay beeps`, async t => {
    const {tones, beeps, audio} = await screens();
    if (audio !== 'running' && tones === 0) return t.skip(`the browser's audio is ${audio} here`);
    assert.ok(beeps > 0, 'riddle-replay beeps');
    assert.equal(tones, beeps, 'the tones');
  });

  // A gamepad plays an exercise game: the pictures are riddle-replay's. While the page is
  // hidden the pad is not read.
  test(`${name}: a gamepad plays; a hidden page does not read it`, async () => {
    const text =
      'key Enter\nwait\nkey Right Enter\nwait\nkey 8\nwait\nsnap turned.png\n' +
      'key Right Up 4 9\nwait\nsnap face.png\nkey 7 6 Down Left 2\nwait\nsnap more.png\n' +
      'key Esc\nwait\nsnap menu.png\n';
    const desktop = replay(text, 'pad');
    const s = await session({init: [`(${installPad})()`]});
    await run(s, text, desktop.dir, 'gamepad', padInput);
    await hide(s.page);
    const hidden = (await status(s.page)).padPolls;
    await new Promise(resolve => setTimeout(resolve, 500));
    const later = (await status(s.page)).padPolls;
    assert.equal(later - hidden, 0, 'the reads of the gamepad in 0.5 s while the page is hidden');
    await hide(s.page, false);
    await until(
      s.page,
      (st, polls) => st.padPolls > polls,
      later,
      'the pad read again once visible',
    );
    await s.profile.close();
  });

  // What follows the page's name in the document's title and in the status line: the help key at
  // the menu; the player, the clock and the turns in a scored game, an undo taking a turn away.
  test(`${name}: the document's title and the status line at the menu and in a scored game`, async () => {
    const s = await session();
    const steps = [
      ['wait\n', 'F1 help'],
      [
        'key Enter\nwait\nkey Right Down Right Enter\nwait\ntype Ann\nkey Enter\nwait\nkey 8\nwait\n',
        'Ann \u2014 HH:MM:SS \u2014 1 turn',
      ],
      ['key Backspace\nwait\n', 'Ann \u2014 HH:MM:SS \u2014 0 turns'],
      ['key Esc\nwait\n', 'F1 help'],
    ];
    for (const [script, expected] of steps) {
      await run(s, script, null, 'the title');
      const [title, line] = await s.page.evaluate(() => [
        document.title,
        document.getElementById('play-status').textContent,
      ]);
      const clockless = text => text.replace(/\d\d:\d\d:\d\d/, 'HH:MM:SS');
      assert.deepEqual(
        {title: clockless(title), line: clockless(line)},
        {title: `3 Geometric Twisting Riddle \u2014 ${expected}`, line: expected},
        `after ${JSON.stringify(script)}: the title and the status line`,
      );
    }
    await s.profile.close();
  });

  // A scored game saved with Esc, the page reloaded, the game continued; the files stored are
  // the desktop's bytes; and the note on keeping saved games is shown.
  test(`${name}: a game saved with Esc continues after a reload with the desktop's bytes`, async () => {
    const text = scriptOf('save_reload.script');
    const desktop = replay(text, 'save');
    const s = await session();
    const [played] = text.split('# web: reload');
    await run(s, played, desktop.dir, 'save');
    // Only WebKit deletes a site's storage after days without a visit: the note follows the
    // save there, once the browser has said whether it keeps the storage, and nowhere else.
    // (Chromium grants the storage for good at once; its tab without a grant: ios.mjs.)
    if (name !== 'chromium') {
      const note = await poll(
        () =>
          s.page.evaluate(() => {
            const element = document.getElementById('persist-note');
            return element
              ? getComputedStyle(element).display !== 'none' &&
                  !element.hidden &&
                  element.getClientRects().length > 0
              : 'absent';
          }),
        shown => shown === true,
        name === 'webkit' ? 50 : 2,
        name === 'webkit' ? 100 : 1000,
      );
      assert.equal(
        note,
        name === 'webkit',
        `after a save the note on keeping saved games is shown in ${name}`,
      );
    }
    await run(s, `# web: reload${text.split('# web: reload')[1]}`, desktop.dir, 'save and reload');
    assert.equal(
      await savedBytes(s.page),
      desktopBytes(desktop.dir),
      "the stored files against the desktop's bytes",
    );
    await s.profile.close();
  });

  // The colour-vision aid from the bar's button and the mute from F3: the pictures are
  // riddle-replay --colour-aid's, an edge step sounds no tone and keeps its pause, and a
  // reload keeps both.
  test(`${name}: the colour-vision aid and the mute, kept after a reload`, async () => {
    const text =
      'key Enter\nwait\nkey Right Enter\nwait\nsnap exercise.png\nkey Left\nwait\nsnap edge.png\n';
    const desktop = replay(text, 'aid', ['--colour-aid']);
    const beeps = desktop.log.split('\n').filter(l => l === 'beep').length;
    const s = await session();
    const pressed = () =>
      s.page.evaluate(() =>
        ['colour-aid', 'sound']
          .map(id => document.getElementById(id).getAttribute('aria-pressed'))
          .join(' '),
      );
    await until(s.page, st => st.pauseWaits >= 1, null, 'the title');
    assert.equal(
      await pressed(),
      'false true',
      "at first the aid's button is not pressed and the sound's is",
    );
    await s.page.evaluate(() => document.getElementById('colour-aid').click());
    await keys.key(s.page, 'F3');
    for (const visit of ['', ' after a reload']) {
      if (visit) await s.page.reload();
      await run(s, text, desktop.dir, `colour-vision aid and mute${visit}`);
      assert.equal(
        await pressed(),
        'true false',
        `the aid's button is pressed and the sound's is not${visit}`,
      );
      const st = await status(s.page);
      assert.deepEqual(
        {beeps, tones: st.tones, pauses: st.toneWaits},
        {beeps: 1, tones: 0, pauses: 1},
        `muted, the edge step sounds no tone and keeps its pause${visit}`,
      );
    }
    await s.profile.close();
  });

  // Keys of one's own: a key given in the page's Keys panel turns the layer as the game's key
  // does; a game's own key cannot be given (the stored key_up = 8 is told at the start, as
  // riddle-replay tells it) and keeps its meaning.
  test(`${name}: a key of one's own from the Keys panel; the game's own key keeps its meaning`, async () => {
    const start = 'key Enter\nwait\nkey Right Enter\nwait\nsnap solved.png\n';
    const rest = key => `key ${key}\nwait\nsnap turned.png\nkey 8\nwait\nsnap up.png\n`;
    const desktop = replay(start + rest('4'), 'own-keys', [
      '--settings',
      settingsFile('key_up = 8\n'),
    ]);
    const s = await session();
    await s.page.evaluate(() => localStorage.setItem('twisting-riddle settings', 'key_up = 8\n'));
    await s.page.reload();
    await run(s, start, desktop.dir, 'own keys: the game');
    await s.page.evaluate(() =>
      document.querySelector('#own-keys [data-setting="key_turn_left"]').click(),
    );
    await s.page.press('k');
    const stored = await s.page.evaluate(() => localStorage.getItem('twisting-riddle settings'));
    assert.equal(stored, 'key_up = 8\nkey_turn_left = k\n', 'the settings the Keys panel stores');
    await run(s, rest('k'), desktop.dir, 'own keys: k for 4, and 8 still 8');
    await s.profile.close();
  });

  // Offline: once the service worker controls the page, it starts with the server gone, and a
  // game is saved and continued after a reload.
  test(`${name}: once its service worker controls the page, it plays with the server gone`, async () => {
    const text = scriptOf('save_reload.script');
    const desktop = replay(text, 'offline');
    // The worker became active at the first load; the next load is controlled by it.
    const s = await session({worker: true});
    await until(s.page, st => st.pauseWaits >= 1, null, 'the title');
    const controlled = await s.page.evaluate(() => navigator.serviceWorker.controller !== null);
    assert.equal(
      controlled,
      true,
      `the page's service worker is active (${s.worker}) and controls the next load`,
    );
    serverDown(true);
    try {
      await s.page.reload();
      await run(s, text, desktop.dir, 'offline');
    } finally {
      serverDown(false);
    }
    await s.profile.close();
  });

  // Touch: the on-screen keys tapped play an exercise game; the pictures are riddle-replay's.
  test(`${name}: the on-screen keys play by touch`, async t => {
    const text =
      'key Enter\nwait\nkey Right Enter\nwait\nkey 8\nwait\nsnap turned.png\nkey Right Up 4 9\nwait\nsnap face.png\n';
    const desktop = replay(text, 'taps');
    const s = await session({viewport: {width: 390, height: 844}, touch: true});
    await until(s.page, st => st.pauseWaits >= 1, null, 'the title');
    await s.page.evaluate(() => {
      window.pointerTypes = [];
      addEventListener('pointerdown', event => window.pointerTypes.push(event.pointerType), true);
      if (!document.body.classList.contains('keys-shown'))
        document.getElementById('show-keys').click();
    });
    let types = [];
    try {
      await taps.key(s.page, 'Enter');
      types = await s.page.evaluate(() => window.pointerTypes);
    } catch (error) {
      types = [error.message.split('\n')[0]];
    }
    if (types.length !== 1 || types[0] !== 'touch') {
      await s.profile.close();
      return t.skip(
        `the driver's tap reached the page as ${JSON.stringify(types)}, not one touch pointer`,
      );
    }
    await run(s, text.replace('key Enter\n', ''), desktop.dir, 'touch', taps);
    await s.profile.close();
  });
}
