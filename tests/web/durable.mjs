// SPDX-License-Identifier: GPL-2.0-or-later
// Browser tests of saved games that hold on each browser's terms: one store of the two files per
// save, strict durability where the game waits for it; a game hidden during the tone and then
// killed is kept; without Web Locks a second tab never erases the first tab's games; the line
// on keeping the games where the browser may delete them, the iOS conventions and the safe area
// (ios.mjs).
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {test} from 'node:test';
import {killRenderers, openPage, origin, replay, replayTool, runScript, until} from './harness.mjs';
import {iosTests} from './ios.mjs';

const kFiles = ['/saves/TAVIQ1.DAT', '/saves/TAVIQ2.DAT'];
const noSnaps = os.tmpdir(); // for scripts that compare no picture

// A scored game at n = 3, difficulty 1, with one turn; the cursor stands on the face's corner.
const kPlay = `key Enter
wait
key Right Down Right Enter
wait
type Bob
time 10:00:00
key Enter
wait
key 8
wait
advance 30
`;
// The next visit: the game continues with the picture it was left with, and plays on.
const kContinue = `key Down Enter
wait
time 11:00:00
key Enter
wait
snap continued.png
key 2
wait
snap turned.png
`;

// Runs `next` with riddle-replay in the directory of an earlier run: the next visit.
function replayAgain(dir, next) {
  fs.writeFileSync(path.join(dir, 'next.script'), next);
  const run = spawnSync(replayTool, ['next.script'], {cwd: dir, encoding: 'utf8'});
  if (run.status !== 0) throw new Error(`riddle-replay next visit: ${run.stderr}${run.stdout}`);
}

// Tells the page it is hidden or shown again, as a browser does (headless Chromium never does).
const setHidden = (page, hidden) =>
  page.evaluate(hidden => {
    const state = hidden ? 'hidden' : 'visible';
    for (const [name, value] of [
      ['visibilityState', state],
      ['hidden', hidden],
    ])
      Object.defineProperty(document, name, {configurable: true, get: () => value});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);

// The keys the storage holds.
const storedKeys = page =>
  page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open('/saves');
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const keys = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
          keys.onsuccess = () => resolve(keys.result.sort().join(' '));
          keys.onerror = () => reject(keys.error);
        };
      }),
  );

const savedBytes = page =>
  page.evaluate(() =>
    ['TAVIQ1.DAT', 'TAVIQ2.DAT'].map(
      name => (riddlePage.storage.read('/saves', name) || []).length,
    ),
  );

// A game hidden during the tone of a cursor step into the face's edge, and killed at once, is
// kept with the turn before it: the next visit continues it as riddle-replay does.
function toneTests() {
  test('a game hidden during the tone and killed at once is kept with the turn before it', async () => {
    const desktop = replay(`${kPlay}key Left\nkeep\nwait\n`, 'tone').dir;
    replayAgain(desktop, kContinue);
    const session = await openPage();
    const {page} = session;
    await runScript(session, kPlay, desktop, 'tone: play');
    const before = await page.evaluate(() => ({...riddleStatus, keyToFrameMs: undefined}));
    await page.keyboard.press('ArrowLeft');
    const during = await page.evaluate(() => {
      const s = {...riddleStatus, keyToFrameMs: undefined};
      Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => 'hidden'});
      document.dispatchEvent(new Event('visibilitychange'));
      return s;
    });
    assert.deepEqual(
      {
        toneWaits: during.toneWaits - before.toneWaits,
        inputWaits: during.inputWaits - before.inputWaits,
      },
      {toneWaits: 1, inputWaits: 0},
      'tone: the page is hidden while the game waits out the tone (the waits since the key)',
    );
    await killRenderers(page);
    await page.close();
    session.page = await session.context.newPage();
    await session.page.goto(`${origin}/index.html`);
    await runScript(session, kContinue, desktop, 'tone: the next visit');
    assert.equal(
      await storedKeys(session.page),
      kFiles.join(' '),
      'tone: the files the storage holds',
    );
    await session.close();
  });
}

// Every readwrite transaction of the page, in localStorage (which outlives the page): the
// durability asked for, and what it puts and deletes.
function recordStores() {
  const log = () => JSON.parse(localStorage.getItem('stores') || '[]');
  const transactions = new WeakMap();
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (names, mode, options) {
    const t = transaction.call(this, names, mode, options);
    if (mode === 'readwrite') {
      const all = log();
      transactions.set(t, all.length);
      all.push({durability: (options && options.durability) || 'default', puts: [], deletes: []});
      localStorage.setItem('stores', JSON.stringify(all));
    }
    return t;
  };
  for (const [method, list] of [
    ['put', 'puts'],
    ['delete', 'deletes'],
  ]) {
    const original = IDBObjectStore.prototype[method];
    IDBObjectStore.prototype[method] = function (...args) {
      const all = log();
      const entry = all[transactions.get(this.transaction)];
      if (entry) {
        entry[list].push(method === 'put' ? `${args[1]}:${args[0].contents.length}` : `${args[0]}`);
        localStorage.setItem('stores', JSON.stringify(all));
      }
      return original.apply(this, args);
    };
  }
}

// One store per save, of the two final files only: strict for completion, Esc and clean-up,
// the default for the keeps of a page hidden or going away and of the game kept as it goes. A
// burst of turns is kept at most once a second, not at each turn.
function storeTests() {
  test('each save is one store of the two files, strict where the game waits for it', async () => {
    const session = await openPage({init: recordStores});
    const {page} = session;
    const stores = () => page.evaluate(() => JSON.parse(localStorage.getItem('stores') || '[]'));
    const expect = [];
    const step = async (what, script, durability, games, leave) => {
      if (script) await runScript(session, script, noSnaps, `stores: ${what}`);
      if (leave) await leave();
      const want = {
        durability,
        puts: kFiles.map((f, i) => `${f}:${games * [58, 1536][i]}`),
        deletes: [],
      };
      expect.push(want);
      const got = await stores();
      assert.deepEqual(got, expect, `stores: ${what}: one ${durability} store of the two files`);
    };
    // The first scrambled game of a run at n = 2 starts solved: the first key completes it.
    await step(
      'completion',
      'key Enter\nwait\nkey Down Right Enter\nwait\ntype Ann\nkey Enter\nwait\n' +
        'key Right\nwait\nkey Enter\nwait\n',
      'strict',
      1,
    );
    await runScript(session, kPlay, noSnaps, 'stores: a second game');
    const more = async count => {
      for (let i = 0; i < 100 && (await stores()).length < count; ++i)
        await page.waitForTimeout(50);
    };
    await step('a turn, kept as it goes', '', 'default', 2, () => more(expect.length + 1));
    // Turns 150 ms apart, then 1.5 s: the keeps' main-thread time is taken as a figure.
    await page.evaluate(() => {
      const wake = riddlePage.riddle.wakeGame;
      window.keepMs = [];
      riddlePage.riddle.wakeGame = () => {
        const start = performance.now();
        wake();
        window.keepMs.push(performance.now() - start);
      };
    });
    const first = Date.now();
    for (let i = 0; i < 16; ++i) {
      if (i) await page.waitForTimeout(150);
      await page.keyboard.press('4');
    }
    const spanS = (Date.now() - first) / 1000;
    await page.waitForTimeout(1500);
    const burst = (await stores()).slice(expect.length);
    const keepMs = await page.evaluate(() => window.keepMs);
    const kept = JSON.stringify(expect.at(-1));
    assert.ok(
      burst.length >= 1 && burst.length <= Math.floor(spanS) + 1,
      `stores: 16 turns in ${spanS.toFixed(2)} s: ${burst.length} keeps, at most one a second`,
    );
    assert.deepEqual(
      burst,
      burst.map(() => JSON.parse(kept)),
      'stores: each keep of the burst one default store of the two files',
    );
    console.log(
      `figure: a keep as the game goes, main-thread time (with the stores recorded) ${keepMs.map(ms => ms.toFixed(1)).join(', ')} ms`,
    );
    expect.push(...burst);
    await step('hidden', '', 'default', 2, async () => {
      await setHidden(page, true);
      await setHidden(page, false);
      // Hidden, the game was paused as well: a key resumes it and stores nothing.
      await runScript(session, 'key Up\nwait\n', noSnaps, 'stores: resumed');
    });
    await step('Esc', 'key Esc\nwait\n', 'strict', 2);
    await step(
      'clean-up',
      'key Down Down Enter\nwait\nkey Enter\nwait\nkey Esc\nwait\n',
      'strict',
      1,
    );
    // Going away: the keep's store is in the log the next page reads.
    await runScript(session, kPlay.replace('type Bob', 'type Cy'), noSnaps, 'stores: a third game');
    await page.goto('about:blank');
    await page.goto(`${origin}/index.html`);
    await until(page, st => st.pauseWaits >= 1, null, 'the title');
    // (The next page's start-up loads the files through a transaction that stores nothing.)
    // The page keeps the game at each event of its going (beforeunload, visibilitychange,
    // pagehide: each engine commits a store begun at a different one), each keep one store.
    const got = (await stores()).filter(store => store.puts.length || store.deletes.length);
    const leaving = got.slice(expect.length);
    const one = `${kFiles[0]}:116 ${kFiles[1]}:3072`;
    assert.ok(leaving.length > 0, 'stores: going away: a keep');
    assert.deepEqual(
      leaving.map(store => ({
        durability: store.durability,
        puts: store.puts.join(' '),
        deletes: store.deletes,
      })),
      leaving.map(() => ({durability: 'default', puts: one, deletes: []})),
      'stores: going away: each keep one default store of the two files',
    );
    await session.close();
  });
}

// A browser without Web Locks.
const noLocks = () => {
  Object.defineProperty(Navigator.prototype, 'locks', {configurable: true, get: () => undefined});
};
const kInUse =
  'The saved games are in use in another tab of this browser. This tab starts when that one is closed.';

// Two tabs without Web Locks: the second waits while the first lives and starts when it is
// closed; a first tab frozen in the background is taken over, and when it wakes it is refused
// its stores and told so. Every game saved is kept. The tabs' clocks and timers are the real
// ones: the lease is renewed by timers and dated by the clock.
function noLocksTests() {
  test('without Web Locks a second tab waits, a frozen owner is taken over, and every game is kept', async () => {
    const session = await openPage({init: noLocks, clock: false});
    const first = session.page;
    const play = kPlay
      .split('\n')
      .filter(line => !/^(time|advance) /.test(line))
      .join('\n');
    const escaped = `${play}key Esc\nwait\n`;
    await runScript(session, escaped, noSnaps, 'no Web Locks: the first tab saves');
    const second = await session.context.newPage();
    await second.goto(`${origin}/index.html`);
    await second.waitForFunction(() => document.getElementById('note').textContent !== '');
    assert.deepEqual(
      {
        note: await second.textContent('#note'),
        frames: await second.evaluate(() => riddleStatus.frames),
      },
      {note: kInUse, frames: 0},
      'no Web Locks: a second tab says the games are in use and waits',
    );
    await first.close({runBeforeUnload: true});
    session.page = second;
    await runScript(
      session,
      escaped.replace('type Bob', 'type Cy'),
      noSnaps,
      'no Web Locks: the second tab, once the first is closed',
    );
    assert.deepEqual(
      await savedBytes(second),
      [116, 3072],
      "no Web Locks: the sizes of the saved files: both tabs' games",
    );

    // The owner frozen in a game (a phone's background tab; here its script is stopped in the
    // debugger): another tab takes over once the lease lapses and saves; the owner, woken, is
    // refused its save and told, and the games stay.
    await runScript(
      session,
      play.replace('type Bob', 'type Di'),
      noSnaps,
      'no Web Locks: a game in the owner',
    );
    const cdp = await session.context.newCDPSession(second);
    await cdp.send('Debugger.enable');
    await cdp.send('Debugger.pause');
    const third = await session.context.newPage();
    third.on('dialog', dialog => dialog.dismiss().catch(() => {}));
    await third.goto(`${origin}/index.html`);
    session.page = third;
    await runScript(
      session,
      escaped.replace('type Bob', 'type Ed'),
      noSnaps,
      'no Web Locks: a tab takes over',
    );
    const kept = await savedBytes(third);
    await cdp.send('Debugger.resume');
    const boxes = [];
    second.on('dialog', dialog => {
      boxes.push(dialog.message());
      dialog.accept().catch(() => {});
    });
    await second.keyboard.press('Escape');
    await until(second, st => st.keys === st.keysAtInputWait, null, 'the woken tab after Esc');
    const told = await second.textContent('#note');
    assert.match(
      told,
      /^Another tab of this browser has taken over the saved games/,
      'no Web Locks: the woken tab is told',
    );
    assert.equal(boxes.length, 1, `no Web Locks: the woken tab's boxes: ${JSON.stringify(boxes)}`);
    assert.match(boxes[0], /Device I\/O error/, 'no Web Locks: the woken tab is refused its save');
    await third.reload();
    await until(third, st => st.pauseWaits >= 1, null, 'the title');
    assert.deepEqual(kept, [174, 4608], 'no Web Locks: the sizes of the saved files: every game');
    assert.deepEqual(await savedBytes(third), kept, 'no Web Locks: the saved files after a reload');
    await session.close();
  });
}

export function durableTests() {
  storeTests();
  toneTests();
  noLocksTests();
  iosTests();
}
