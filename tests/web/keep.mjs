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

export async function keepTests() {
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
    for (const name of ['TAVIQ1.DAT', 'TAVIQ2.DAT']) {
      const bytes = await exported(session.page, name === 'TAVIQ1.DAT' ? 'export-summary' : 'export-cubes');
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
