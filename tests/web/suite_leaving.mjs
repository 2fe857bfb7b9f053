// SPDX-License-Identifier: GPL-2.0-or-later
// The browser suite's cases of leaving the page in each engine: a game in play kept when the page
// is closed, reloaded, or hidden and closed, or reloaded with no event of its going; a save
// committed when the tab is closed at once; bad imports refused; a second tab waiting for the
// first.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {test} from 'node:test';
import {
  assertTheTwoFilesStored,
  hide,
  kContinue,
  kKeptAsItGoes,
  kPlay,
  kStarted,
  kTurns,
  refusedImports,
  replayVisits,
  savedBytes,
} from './cases.mjs';
import {noteOf, once, withoutLeavingEvents} from './suite_helpers.mjs';

// As playCases (suite_play.mjs).
export function leavingCases({name, engine, session, run}) {
  // Each way of leaving the page in a scored game keeps it.
  const kept = once(async () => replayVisits('kept', `${kPlay}keep\nwait\n`, kContinue));
  const ways = {
    async closed(s) {
      await s.page.close();
      s.page = await s.open();
    },
    async reloaded(s) {
      await s.page.reload();
    },
    async 'hidden, then closed'(s) {
      await hide(s.page);
      await s.page.close();
      s.page = await s.open();
    },
  };
  for (const [way, leave] of Object.entries(ways)) {
    test(`${name}: a game in play is kept when the page is ${way}`, async t => {
      if (way === 'closed' && !(await engine()).closeRunsBeforeUnload) {
        return t.skip(
          'its driver closes a window without beforeunload, the only event at which ' +
            'WebKit commits a store as the page goes',
        );
      }
      const desktop = await kept();
      const s = await session();
      await run(s, kPlay, desktop, `${way}: play`);
      await leave(s);
      await run(s, kContinue, desktop, `${way}: the next visit`);
      await assertTheTwoFilesStored(s.page, way);
      await s.profile.close();
    });
  }
  // Chromium's renderer is killed by the Chromium-only tests; the others' cannot be from here.
  if (name !== 'chromium') {
    test(`${name}: a game in play is kept when the page is hidden, then killed`, t =>
      t.skip("only Chromium's renderer can be killed from the test"));
  }

  // Reloaded 1.5 s after the last turn with no event of the page's going (its handlers of those
  // events never added): the game was kept as it went, and the next visit continues it with
  // that turn. (Chromium's renderer killed while visible: the Chromium-only tests.)
  test(`${name}: a game reloaded with no event of the page's going was kept as it went`, async () => {
    const desktop = replayVisits('as it goes', kKeptAsItGoes, kContinue);
    const s = await session({init: [`(${withoutLeavingEvents})()`]});
    await run(s, kStarted, desktop, 'reloaded with no event: play');
    await s.fixClock(s.clockTime + 30000);
    await run(s, kTurns, desktop, 'reloaded with no event: the turns');
    await new Promise(resolve => setTimeout(resolve, 1500));
    await s.setClock(s.clockTime + 30000); // runs again (the title's pause needs it)
    await s.page.reload();
    await run(s, kContinue, desktop, 'reloaded with no event: the next visit');
    await s.profile.close();
  });

  // Left with Esc and the tab closed at once: the save's store is committed all the same.
  test(`${name}: a game left with Esc and the tab closed at once is saved`, async () => {
    const played = `${kStarted}advance 30\n`;
    const desktop = replayVisits('esc-closed', `${played}key Esc\nwait\n`, kContinue);
    const s = await session();
    await run(s, played, desktop, 'Esc, then closed at once: play');
    await s.page.press('Escape');
    await s.page.close();
    s.page = await s.open();
    await run(s, kContinue, desktop, 'Esc, then closed at once: the next visit');
    await s.profile.close();
  });

  // Imports refused, each with its note, and then nothing changes.
  test(`${name}: bad imports are refused with their notes and change nothing`, async () => {
    const play = `${kPlay}key Esc\nwait\n`;
    const desktop = replayVisits('import', play);
    const s = await session();
    await run(s, play, desktop, 'import: a game saved');
    const before = await savedBytes(s.page);
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'web-refused-'));
    for (const [i, [what, files, want]] of refusedImports(desktop).entries()) {
      const paths = files.map(f => {
        if (typeof f === 'string') return f;
        fs.mkdirSync(path.join(dir, `${i}`), {recursive: true});
        const file = path.join(dir, `${i}`, f.name);
        fs.writeFileSync(file, f.buffer);
        return file;
      });
      await s.page.evaluate(() => {
        document.getElementById('note').textContent = '';
      });
      await s.page.setFiles('#import-files', paths);
      assert.equal(await noteOf(s.page), want, `the note on an import of ${what}`);
      assert.equal(await savedBytes(s.page), before, `the saved games after an import of ${what}`);
    }
    fs.rmSync(dir, {recursive: true});
    await s.profile.close();
  });

  // Two tabs: the second waits, reading and writing nothing, until the first is closed; then
  // it starts with the games the first saved.
  test(`${name}: a second tab waits until the first is closed`, async () => {
    const play = `${kPlay}key Esc\nwait\n`;
    const desktop = replayVisits('tabs', play, kContinue);
    const s = await session();
    await run(s, play, desktop, 'two tabs: the first');
    const first = s.page;
    const second = await s.open();
    const said = await noteOf(second);
    const waited = await second.evaluate(() => ({
      frames: riddleStatus.frames,
      saves: riddlePage.game.FS.readdir('/').includes('saves'),
    }));
    assert.deepEqual(
      {said, ...waited},
      {
        said: 'The saved games are in use in another tab of this browser. This tab starts when that one is closed.',
        frames: 0,
        saves: false,
      },
      'a second tab says the games are in use and waits, with no frame and no saves read',
    );
    await first.close();
    s.page = second;
    await run(s, kContinue, desktop, 'two tabs: the second, once the first is closed');
    await s.profile.close();
  });
}
