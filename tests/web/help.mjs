// SPDX-License-Identifier: GPL-2.0-or-later
// Browser tests of the screens over the game and the keys they keep: F1 shows the game's help
// (not the browser's) and any key brings back the picture exactly; P pauses a scored game until
// a key, its timed keep made meanwhile; a key ends the title's pause where the settings say so;
// the Keys panel refuses F1, F2 and F3, and a stored binding of one of them is ignored as on the
// desktop. Chromium only.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {canvasRgba, openPage, replay, runScript, settingsFile, status} from './harness.mjs';
import {assertTheTwoFilesStored} from './cases.mjs';

// A scored game at n = 3 with a turn.
const kScored =
  'key Enter\nwait\nkey Right Down Right Enter\nwait\ntype Ann\nkey Enter\nwait\nkey 8\nwait\n';

export function helpTests() {
  // F1 on the menu and in a scored game: riddle-replay's help screen; the browser's own help
  // kept away (the keydown's default prevented); the key that leaves it restores every pixel.
  test("F1 shows the help screen, not the browser's; any key brings back the same picture", async () => {
    const parts = [
      'key Enter\nwait\nkey Esc\nwait\n',
      'key F1\nwait\nsnap menu_help.png\nkey Down\nwait\n',
      kScored,
      'key F1\nwait\nsnap play_help.png\nkey z\nwait\n',
    ];
    // The page has the options screen, so its help names O, as riddle-replay's does.
    const desktop = replay(parts.join(''), 'help');
    const session = await openPage();
    const {page} = session;
    await page.evaluate(() => {
      window.f1Defaults = [];
      document.addEventListener(
        'keydown',
        e => e.key === 'F1' && window.f1Defaults.push(e.defaultPrevented),
      );
    });
    const pictures = [];
    for (const [i, part] of parts.entries()) {
      await runScript(session, part, desktop.dir, `help: part ${i + 1}`);
      pictures.push(await canvasRgba(page));
    }
    assert.ok(pictures[0].equals(pictures[1]), 'the menu after the help screen, every pixel');
    assert.ok(pictures[2].equals(pictures[3]), 'the game after the help screen, every pixel');
    assert.deepEqual(
      await page.evaluate(() => window.f1Defaults),
      [true, true],
      "each F1's default (the browser's help) prevented",
    );
    await session.close();
  });

  // P covers the cube; the timed keep that a turn arms falls due during the pause and is made,
  // and the pause goes on until a key, which resumes the game with the picture before P.
  test('P pauses a scored game until a key, through a keep made meanwhile', async () => {
    const pause = 'key p\nwait\nsnap paused.png\n';
    const desktop = replay(
      `${kScored}snap play.png\n${pause}key 8\nwait\nsnap play.png\n`,
      'pause',
    );
    const session = await openPage();
    const {page} = session;
    await runScript(session, `${kScored}snap play.png\n${pause}`, desktop.dir, 'pause: P');
    await new Promise(resolve => setTimeout(resolve, 1500));
    await assertTheTwoFilesStored(page, 'the timed keep during the pause');
    await runScript(
      session,
      'snap paused.png\nkey 8\nwait\nsnap play.png\n',
      desktop.dir,
      'pause: the key after',
    );
    assert.equal((await status(page)).ended, null, 'the game runs on');
    await session.close();
  });

  // A stored title_pause = key: Enter on the title ends its pause and is read by nothing, so the
  // menu shows (riddle-replay's, left by the title with no key) and not the new game's settings.
  test('a stored title_pause = key: a key on the title ends its pause, read by nothing', async () => {
    const desktop = replay('wait\nsnap menu.png\n', 'title-key');
    const session = await openPage();
    const {page} = session;
    await page.evaluate(() =>
      localStorage.setItem('twisting-riddle settings', 'title_pause = key\n'),
    );
    await page.reload();
    await runScript(session, 'key Enter\nwait\nsnap menu.png\n', desktop.dir, 'title: Enter');
    await session.close();
  });

  // The Keys panel refuses each of F1, F2 and F3 with the desktop's line; a stored key_esc = F2
  // is ignored as riddle-replay ignores it: F2 still switches the aid, and Esc's one more key is
  // none.
  test('the Keys panel refuses F1, F2 and F3; a stored F2 for Esc is ignored', async () => {
    const session = await openPage();
    const {page} = session;
    await page.evaluate(() => localStorage.setItem('twisting-riddle settings', 'key_esc = F2\n'));
    await page.reload();
    await runScript(session, 'key Enter\nwait\nkey Esc\nwait\n', '.', 'keys: the menu');
    await page.click('#own-keys-open');
    const lines = [];
    for (const key of ['F1', 'F2', 'F3']) {
      await page.click('#own-keys [data-setting="key_turn_left"]');
      await page.keyboard.press(key);
      lines.push(await page.textContent('#own-keys [role="status"]'));
    }
    await page.click('#own-keys button:text-is("Close")');
    const kept = 'F1, F2 and F3 are kept for help, the aid and the sound; it is ignored';
    assert.deepEqual(
      lines,
      ['F1', 'F2', 'F3'].map(k => `key_turn_left = ${k}: ${kept}`),
      'the lines of refusal',
    );
    // F2 on the menu: riddle-replay's menu in the aid's colours, not Esc's farewell.
    const desktop = replay('key Enter\nwait\nkey Esc\nwait\nsnap menu_aid.png\n', 'kept-keys', [
      '--colour-aid',
      '--settings',
      settingsFile('key_esc = F2\n'),
    ]);
    // The page switches the aid itself: no key reaches the game, the frame is drawn again.
    const frames = await page.evaluate(() => window.riddleStatus.frames);
    await page.keyboard.press('F2');
    await page.waitForFunction(n => window.riddleStatus.frames > n, frames);
    await runScript(session, 'snap menu_aid.png\n', desktop.dir, 'keys: F2 on the menu');
    assert.deepEqual(
      await page.evaluate(() => ({
        aid: document.getElementById('colour-aid').getAttribute('aria-pressed'),
        stored: localStorage.getItem('twisting-riddle settings'),
      })),
      {aid: 'true', stored: 'key_esc = F2\ncolour_aid = on\n'},
      'F2 switches the aid; no refused key is stored',
    );
    await session.close();
  });
}
