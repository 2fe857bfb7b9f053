// SPDX-License-Identifier: GPL-2.0-or-later
// Browser tests of keeping the saved games: a scored game survives the page closed, reloaded, or
// hidden and then killed, and continues with riddle-replay's picture; a game hidden and shown
// again keeps one record, byte-equal to the desktop's.
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {browser, check, exported, openPage, origin, replayTool, runScript, until} from './harness.mjs';

// A scored game at n = 3, difficulty 1, two turns; the page is then left without Esc.
const kPlay = `key Enter
wait
key Right Down Right Enter
wait
type Tab
time 10:00:00
key Enter
wait
key 8 6
wait
snap before.png
advance 30
`;
// The page opened again: the game is listed and continues with the picture it was left with.
const kContinue = `key Down Enter
wait
snap list.png
time 11:00:00
key Enter
wait
snap continued.png
`;

// riddle-replay runs each script in turn in one directory, as one visit after another.
function replayVisits(name, ...scripts) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), `web-keep-${name}-`));
  for (const [i, text] of scripts.entries()) {
    fs.writeFileSync(path.join(dir, `visit${i}.script`), text);
    const run = spawnSync(replayTool, [`visit${i}.script`], {cwd: dir, encoding: 'utf8'});
    if (run.status !== 0) throw new Error(`riddle-replay ${name}: ${run.stderr}${run.stdout}`);
  }
  return dir;
}

// What a browser does when the page is hidden: headless Chromium keeps every page visible, so
// the page is told it is hidden as the browser would tell it.
async function hide(page, hidden = true) {
  await page.evaluate(state => {
    Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => state});
    Object.defineProperty(document, 'hidden', {configurable: true, get: () => state === 'hidden'});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden ? 'hidden' : 'visible');
}

// The stored files as the next visit loads them.
async function storedFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/saves');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
      get.onsuccess = () => resolve(get.result);
      get.onerror = () => reject(get.error);
    };
  }));
}

async function reopen(session) {
  session.page = await session.context.newPage();
  session.page.on('dialog', dialog => dialog.dismiss().catch(() => {}));
  await session.page.goto(`${origin}/index.html`);
}

// Chooses `files` ({name, buffer} or paths) for import; returns the page's note about it.
async function importFiles(page, files) {
  await page.evaluate(() => { document.getElementById('note').textContent = ''; });
  await page.setInputFiles('#import-files', files);
  await page.waitForFunction(() => document.getElementById('note').textContent !== '');
  return page.textContent('#note');
}

const savedBytes = page => page.evaluate(() => ['TAVIQ1.DAT', 'TAVIQ2.DAT'].map(
    name => Array.from(riddleStorage.read('/saves', name) || [])).join('|'));

// Imports: refused with a note saying what is wrong, or outside the title and the main menu, and
// then nothing changes; a good pair is checked by the game's own rules first.
async function importTests() {
  const play = `${kPlay}key Esc\nwait\n`;
  const desktop = replayVisits('import', play);
  const session = await openPage();
  const {page} = session;
  await runScript(session, play, desktop, 'import: a game saved');
  const before = await savedBytes(page);
  const good = ['TAVIQ1.DAT', 'TAVIQ2.DAT'].map(n => fs.readFileSync(path.join(desktop, n)));
  const pair = (summary, cube) => [{name: 'TAVIQ1.DAT', mimeType: 'application/octet-stream', buffer: summary},
                                   {name: 'TAVIQ2.DAT', mimeType: 'application/octet-stream', buffer: cube}];
  const damaged = Buffer.from(good[1]);
  damaged[1] = 'x'.charCodeAt(0);
  const huge = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'web-keep-huge-')), 'TAVIQ1.DAT');
  fs.writeFileSync(huge, '');
  fs.truncateSync(huge, 50 * 1000 * 1000);
  const cubeFile = path.join(desktop, 'TAVIQ2.DAT');
  const refused = [
    ['a torn summary', pair(good[0].subarray(1), good[1]),
     'TAVIQ1.DAT is not a whole number of 58-byte game records. Nothing imported.'],
    ['a torn cube file', pair(good[0], Buffer.concat([good[1], Buffer.alloc(1)])),
     'TAVIQ2.DAT is not a whole number of 1536-byte cubes. Nothing imported.'],
    ['a damaged cube', pair(good[0], damaged), 'Game 0 of the files is damaged. Nothing imported.'],
    ['a cube missing', pair(good[0], Buffer.alloc(0)),
     'TAVIQ1.DAT lists 1 games but TAVIQ2.DAT holds the cubes of 0. Nothing imported.'],
    ['eleven games', pair(Buffer.concat(Array(11).fill(good[0])), Buffer.concat(Array(11).fill(good[1]))),
     'The files hold more than the 10 games the game keeps. Nothing imported.'],
    ['a 50 MB file', [huge, cubeFile], 'The files hold more than the 10 games the game keeps. Nothing imported.'],
    ['only one file', [cubeFile], 'Choose both TAVIQ1.DAT and TAVIQ2.DAT to import: nothing imported.'],
  ];
  for (const [what, files, want] of refused) {
    const said = await importFiles(page, files);
    check(said === want && await savedBytes(page) === before,
          `import of ${what} is refused and changes nothing (${JSON.stringify(said)})`);
  }

  // During play, and during a save (its store held back): refused, and the game's own save is
  // what the files hold afterwards.
  const leave = 'Leave the game for the main menu first: nothing imported.';
  const other = replayVisits('import-other', `${kPlay.replace('type Tab', 'type Other')}key Esc\nwait\n`);
  const otherPair = ['TAVIQ1.DAT', 'TAVIQ2.DAT'].map(n => path.join(other, n));
  await runScript(session, 'key Enter\nwait\nkey Right Down Right Enter\nwait\ntype Ann\nkey Enter\nwait\n',
                  desktop, 'import: a second game');
  check(await importFiles(page, otherPair) === leave, 'import during play is refused');
  await page.evaluate(() => {
    const store = riddleStorage.store;
    riddleStorage.store = (...args) => new Promise(resolve => setTimeout(resolve, 1000))
        .then(() => store(...args));
  });
  await page.keyboard.press('Escape');
  check(await importFiles(page, otherPair) === leave, 'import during a save is refused');
  await until(page, st => st.keys === st.keysAtInputWait, null, 'the menu after the save');
  const after = (await savedBytes(page)).split('|').map(t => t.split(',').length);
  check(after[0] === 2 * 58 && after[1] === 2 * 1536, `both games are saved after the refused imports (${after})`);
  // On the menu the good pair replaces the games, once the player agrees.
  session.answers.push(true);
  check(await importFiles(page, otherPair) === 'Games imported.', 'import on the main menu is done');
  const now = await savedBytes(page);
  check(now === otherPair.map(f => Array.from(fs.readFileSync(f))).join('|'),
        'the imported files are the chosen bytes');
  await session.context.close();
}

// Two tabs on one browser's storage: the second says the games are in use and waits, reading
// and writing nothing, until the first is closed; then it starts with the games the first saved.
async function twoTabsTests() {
  const play = `${kPlay}key Esc\nwait\n`;
  const desktop = replayVisits('tabs', play, kContinue);
  const session = await openPage();
  await runScript(session, kPlay, desktop, 'two tabs: the first');
  const first = session.page;
  await first.keyboard.press('Escape');
  await until(first, st => st.keys === st.keysAtInputWait, null, 'the first tab saves');
  const second = await session.context.newPage();
  await second.goto(`${origin}/index.html`);
  await second.waitForFunction(() => document.getElementById('note').textContent !== '');
  const said = await second.textContent('#note');
  const waited = await second.evaluate(() => ({frames: riddleStatus.frames, dirs: FS.readdir('/')}));
  check(said === 'The saved games are in use in another tab of this browser. This tab starts when that one is closed.' &&
            waited.frames === 0 && !waited.dirs.includes('saves'),
        `a second tab says the games are in use and waits (${JSON.stringify(said)}, ${JSON.stringify(waited)})`);
  await first.close({runBeforeUnload: true});
  session.page = second;
  await runScript(session, kContinue, desktop, 'two tabs: the second, once the first is closed');
  await session.context.close();
}

export async function keepTests() {
  await twoTabsTests();
  await importTests();
  const kept = replayVisits('kept', `${kPlay}keep\nwait\n`, kContinue);

  // Each way of leaving the page in a scored game keeps it.
  const ways = {
    async 'closed'(session) {
      await session.page.close({runBeforeUnload: true});
      await reopen(session);
    },
    async 'reloaded'(session) {
      await session.page.reload();
    },
    async 'hidden, then killed'(session) {
      await hide(session.page);
      // A hidden page may be killed with no further event: its renderer process is killed.
      const cdp = await browser.newBrowserCDPSession();
      const {processInfo} = await cdp.send('SystemInfo.getProcessInfo');
      const crashed = new Promise(resolve => session.page.once('crash', resolve));
      for (const {type, id} of processInfo)
        if (type === 'renderer') process.kill(id, 'SIGKILL');
      await crashed;
      await cdp.detach();
      await session.page.close();
      await reopen(session);
    },
  };
  for (const [way, leave] of Object.entries(ways)) {
    const session = await openPage();
    await runScript(session, kPlay, kept, `${way}: play`);
    await leave(session);
    await runScript(session, kContinue, kept, `${way}: the next visit`);
    check((await storedFiles(session.page)).sort().join(' ') === '/saves/TAVIQ1.DAT /saves/TAVIQ2.DAT',
          `${way}: the storage holds the two files and no temporary`);
    await session.context.close();
  }

  // Hidden and shown again, played on, left with Esc: one game whose files are the desktop's
  // bytes for the same keys with a keep where the page was hidden.
  {
    const tail = 'advance 20\nkey 2\nwait\nsnap after.png\nadvance 10\nkey Esc\nwait\n';
    const desktop = replayVisits('shown', `${kPlay}keep\nwait\n${tail}`);
    const plain = replayVisits('plain', `${kPlay}${tail}`);
    const session = await openPage();
    await runScript(session, kPlay, desktop, 'hidden and shown: play');
    await hide(session.page);
    await hide(session.page, false);
    await runScript(session, tail, desktop, 'hidden and shown: played on');
    const files = await exported(session.page);
    for (const name of ['TAVIQ1.DAT', 'TAVIQ2.DAT']) {
      const bytes = files[name] || Buffer.alloc(0);
      const want = fs.readFileSync(path.join(desktop, name));
      check(bytes.equals(want) && want.equals(fs.readFileSync(path.join(plain, name))),
            `hidden and shown: ${name} equals riddle-replay's, with or without the keep (${bytes.length} bytes)`);
    }
    await session.context.close();
  }

  // Hidden on the menu and in an exercise game: nothing is saved.
  {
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
    check((await storedFiles(page)).length === 0, 'hidden in an exercise game and on the menu: nothing stored');
    await session.context.close();
  }
}
