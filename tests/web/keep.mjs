// SPDX-License-Identifier: GPL-2.0-or-later
// Browser tests of keeping the saved games: a scored game survives the page closed, reloaded, or
// hidden and then killed, and continues with riddle-replay's picture; a game hidden is paused,
// and shown again keeps one record, byte-equal to the desktop's.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';
import {exported, killRenderers, openPage, origin, runScript, status, until} from './harness.mjs';
import {
  assertTheTwoFilesStored,
  hide,
  kContinue,
  kKeptAsItGoes,
  kPlay,
  kStarted,
  kTurns,
  replayVisits,
  savedBytes,
  storedFiles,
} from './cases.mjs';

async function reopen(session) {
  session.page = await session.context.newPage();
  session.page.on('dialog', dialog => dialog.dismiss().catch(() => {}));
  await session.page.goto(`${origin}/index.html`);
}

// Chooses `files` ({name, buffer} or paths) for import; returns the page's note about it.
async function importFiles(page, files) {
  await page.evaluate(() => {
    document.getElementById('note').textContent = '';
  });
  await page.setInputFiles('#import-files', files);
  await page.waitForFunction(() => document.getElementById('note').textContent !== '');
  return page.textContent('#note');
}

// Imports outside the title and the main menu are refused, and then nothing changes; a good pair
// replaces the games once the player agrees. (Bad files refused: the browser suite.)
function importTests() {
  test('imports outside the title and the main menu are refused; on the menu a good pair replaces the games', async () => {
    const play = `${kPlay}key Esc\nwait\n`;
    const desktop = replayVisits('import', play);
    const session = await openPage();
    const {page} = session;
    await runScript(session, play, desktop, 'import: a game saved');
    // During play, and during a save (its store held back): refused, and the game's own save is
    // what the files hold afterwards.
    const leave = 'Leave the game for the main menu first: nothing imported.';
    const other = replayVisits(
      'import-other',
      `${kPlay.replace('type Tab', 'type Other')}key Esc\nwait\n`,
    );
    const otherPair = ['TAVIQ1.DAT', 'TAVIQ2.DAT'].map(n => path.join(other, n));
    await runScript(
      session,
      'key Enter\nwait\nkey Right Down Right Enter\nwait\ntype Ann\nkey Enter\nwait\n',
      desktop,
      'import: a second game',
    );
    assert.equal(await importFiles(page, otherPair), leave, 'the note on an import during play');
    await page.evaluate(() => {
      const store = riddlePage.storage.store;
      riddlePage.storage.store = (...args) =>
        new Promise(resolve => setTimeout(resolve, 1000)).then(() => store(...args));
    });
    await page.keyboard.press('Escape');
    assert.equal(await importFiles(page, otherPair), leave, 'the note on an import during a save');
    await until(page, st => st.keys === st.keysAtInputWait, null, 'the menu after the save');
    const after = (await savedBytes(page)).split('|').map(t => t.split(',').length);
    assert.deepEqual(
      after,
      [2 * 58, 2 * 1536],
      'the sizes of the saved files after the refused imports: both games',
    );
    // On the menu the good pair replaces the games, once the player agrees.
    session.answers.push(true);
    assert.equal(
      await importFiles(page, otherPair),
      'Games imported.',
      'the note on an import on the main menu',
    );
    assert.equal(
      await savedBytes(page),
      otherPair.map(f => Array.from(fs.readFileSync(f))).join('|'),
      'the imported files against the chosen bytes',
    );
    await session.close();
  });
}

export function keepTests() {
  importTests();

  // Each way of leaving the page in a scored game keeps it.
  const ways = {
    async 'hidden, then killed'(session) {
      await hide(session.page);
      // A hidden page may be killed with no further event.
      await killRenderers(session.page);
      await session.page.close();
      await reopen(session);
    },
  };
  for (const [way, leave] of Object.entries(ways)) {
    test(`a game in play is kept when the page is ${way}`, async () => {
      const kept = replayVisits('kept', `${kPlay}keep\nwait\n`, kContinue);
      const session = await openPage();
      await runScript(session, kPlay, kept, `${way}: play`);
      await leave(session);
      await runScript(session, kContinue, kept, `${way}: the next visit`);
      await assertTheTwoFilesStored(session.page, way);
      await session.close();
    });
  }

  // Killed while visible, 1.5 s after the last turn, with no event: the game was kept as it went,
  // and the next visit continues it with that turn.
  test('a game killed while visible, 1.5 s after the last turn, was kept as it went', async () => {
    const desktop = replayVisits('as it goes', kKeptAsItGoes, kContinue);
    const session = await openPage();
    await runScript(session, kStarted, desktop, 'killed while visible: play');
    await session.fixClock(session.clockTime + 30000);
    await runScript(session, kTurns, desktop, 'killed while visible: the turns');
    await new Promise(resolve => setTimeout(resolve, 1500));
    await killRenderers(session.page);
    await session.page.close();
    await session.setClock(session.clockTime + 30000); // runs again (the title's pause needs it)
    await reopen(session);
    await runScript(session, kContinue, desktop, 'killed while visible: the next visit');
    await session.close();
  });

  // Hidden, the game is kept and paused as P pauses it; shown again after 10 minutes, a key
  // resumes it, and it is played on and left with Esc: one game whose files are the desktop's
  // bytes for the same keys with P where the page was hidden, with or without a keep there, the
  // 10 minutes not played.
  test("a game hidden and shown again is paused, then played on and left with Esc as one game of the desktop's bytes", async () => {
    const paused = 'key p\nwait\nsnap paused.png\nadvance 600\nkey 8\nwait\n';
    const tail = 'advance 20\nkey 2\nwait\nsnap after.png\nadvance 10\nkey Esc\nwait\n';
    const desktop = replayVisits('shown', `${kPlay}keep\nwait\n${paused}${tail}`);
    const plain = replayVisits('plain', `${kPlay}${paused}${tail}`);
    const session = await openPage();
    const {page} = session;
    await runScript(session, kPlay, desktop, 'hidden and shown: play');
    const frames = (await status(page)).frames;
    await hide(page);
    await until(page, (st, n) => st.frames > n, frames, 'the paused screen');
    await runScript(session, 'snap paused.png\nadvance 600\n', desktop, 'hidden: paused');
    await hide(page, false);
    await runScript(session, `key 8\nwait\n${tail}`, desktop, 'shown: resumed, played on');
    const files = await exported(page);
    for (const name of ['TAVIQ1.DAT', 'TAVIQ2.DAT']) {
      const bytes = files[name] || Buffer.alloc(0);
      assert.deepEqual(
        bytes,
        fs.readFileSync(path.join(desktop, name)),
        `hidden and shown: ${name} against riddle-replay's with the keep`,
      );
      assert.deepEqual(
        bytes,
        fs.readFileSync(path.join(plain, name)),
        `hidden and shown: ${name} against riddle-replay's without the keep`,
      );
    }
    // 30 s before the page was hidden and 30 s after: the 10 minutes hidden are not played.
    assert.equal(
      files['TAVIQ1.DAT'].subarray(46, 54).toString('latin1'),
      '00:01:00',
      'the playing time saved',
    );
    await session.close();
  });

  // Hidden on the menu and in an exercise game: nothing is saved.
  test('hidden in an exercise game and on the menu, nothing is stored', async () => {
    const session = await openPage();
    const {page} = session;
    const exercise = 'key Enter\nwait\nkey Right Enter\nwait\nkey 8\nwait\n';
    const desktop = replayVisits('exercise', `${exercise}snap exercise.png\n`);
    await runScript(session, `${exercise}snap exercise.png\n`, desktop, 'exercise');
    await hide(page);
    await hide(page, false);
    await page.keyboard.press('Escape');
    await until(page, st => st.keys === st.keysAtInputWait, null, 'the menu');
    await hide(page);
    assert.deepEqual(await storedFiles(page), [], 'the stored files');
    await session.close();
  });
}
