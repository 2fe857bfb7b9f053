// SPDX-License-Identifier: GPL-2.0-or-later
// The browser suite, written once and run in each engine (engines/*.mjs): the screens equal
// riddle-replay's; a scored game saved with Esc continues after a reload with the desktop's
// bytes; a game in play is kept when the page is closed, reloaded or hidden; bad imports are
// refused; the page starts offline once its service worker controls it; a second tab waits for
// the first; the on-screen keys play by touch; the note on keeping saved games shows after a
// save; the colour-vision aid and the mute are switched and kept. A check the engine or its driver cannot make prints `skip ENGINE: what — why`.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {check, kStart, replay, runScript, scriptOf, serverDown, status, until} from './harness.mjs';
import {installClock, setClock} from './engines/clock.mjs';
import {hide, kContinue, kKeptAsItGoes, kPlay, kStarted, kTurns, refusedImports, replayVisits, savedBytes,
        storedFiles} from './cases.mjs';
import {installPad, padInput} from './pad.mjs';

const kKeys = {
  Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight', Esc: 'Escape',
  PgUp: 'PageUp', PgDn: 'PageDown', space: ' ',
};
const keys = {
  key: (tab, name) => tab.press(kKeys[name] || name),
  type: async (tab, text) => {
    for (const c of text) await tab.press(c);
  },
};
// The page's own keys, tapped: only the keys of a replay script, no typing.
const taps = {
  key: async (tab, name) => {
    const box = await tab.evaluate(n => {
      const r = document.querySelector(`.key-${n}`).getBoundingClientRect();
      return {x: r.left + r.width / 2, y: r.top + r.height / 2};
    }, name);
    await tab.tap(box.x, box.y);
  },
};

// Asks `ask` every `everyMs` until `done` takes its answer or `tries` asks have been made;
// returns the last answer.
async function poll(ask, done, tries, everyMs) {
  let answer;
  for (let i = 0; i < tries; ++i) {
    if (i) await new Promise(resolve => setTimeout(resolve, everyMs));
    answer = await ask();
    if (done(answer)) break;
  }
  return answer;
}
// The page's note once it says something (for up to about 5 s).
const noteOf = tab => poll(() => tab.evaluate(() => document.getElementById('note').textContent),
                           said => said !== '', 500, 10);

// A script run before the page's: the page's handlers of its going away are never added, as in
// a tab closed or a renderer killed with no event.
function withoutLeavingEvents() {
  const add = EventTarget.prototype.addEventListener;
  EventTarget.prototype.addEventListener = function(type, ...rest) {
    if (!['visibilitychange', 'pagehide', 'beforeunload', 'unload'].includes(type)) add.call(this, type, ...rest);
  };
}

const desktopBytes = dir => ['TAVIQ1.DAT', 'TAVIQ2.DAT'].map(
    n => Array.from(fs.readFileSync(path.join(dir, n)))).join('|');

export async function suite(engine) {
  const name = engine.name;
  const skip = (what, why) => console.log(`skip ${name}: ${what} — ${why}`);

  // The state of the page's service worker once it is active, or the state it stayed in for
  // 60 s. It is asked every half second in short scripts, within any driver's script timeout.
  const workerActive = tab => poll(() => tab.evaluate(() => navigator.serviceWorker.getRegistration().then(r => {
    const worker = r && (r.active || r.waiting || r.installing);
    return worker ? worker.state : 'none';
  })), state => state === 'activated', 120, 500);

  // A fresh profile (its own storage) with the test's clock; `open` opens the page in a new tab.
  // The clock is set, then the page loaded again. With `worker`, the first load's service worker
  // is let finish its install first: when a reload cuts its start short, WebKitGTK can leave it
  // installing without ever dispatching its install event.
  // `init`: more scripts run before the page's.
  async function session({viewport = {width: 800, height: 600}, touch = false, worker = false, init = []} = {}) {
    const profile = await engine.profile({viewport, touch, init: [`(${installClock})()`, ...init]});
    const open = async () => {
      const tab = await profile.newTab();
      await tab.goto(`${profile.base}index.html`);
      return tab;
    };
    const s = {profile, open, answers: [], clockTime: kStart, page: await open()};
    s.setClock = time => s.page.evaluate(setClock, {time});
    s.fixClock = time => s.page.evaluate(setClock, {time, fixed: true});
    s.worker = worker ? await workerActive(s.page) : 'not waited for';
    await s.setClock(kStart);
    await s.page.reload();
    return s;
  }
  const run = (s, text, dir, label, input = keys) => runScript(s, text, dir, `${name}: ${label}`, input);

  // Every screen of a visit, at two cube sizes, to the farewell and the page's end.
  {
    const text = scriptOf('screens.script');
    const desktop = replay(text, 'screens');
    const s = await session();
    await run(s, text, desktop.dir, 'screens');
    const tones = (await status(s.page)).tones;
    const beeps = desktop.log.split('\n').filter(l => l === 'beep').length;
    // The page sounds nothing where the browser's audio does not run (no sound device).
    const audio = await s.page.evaluate(async () => {
      const context = new AudioContext();
      await Promise.race([context.resume(), new Promise(resolve => setTimeout(resolve, 1000))]);
      return context.state;
    });
    if (audio !== 'running' && tones === 0) skip('the tone', `the browser's audio is ${audio} here`);
    else check(beeps > 0 && tones === beeps, `${name}: the tone sounds as often as riddle-replay beeps (${tones} of ${beeps})`);
    const polls = (await status(s.page)).padPolls;
    check(polls === 0, `${name}: with no gamepad the page never reads one (${polls} reads)`);
    await s.profile.close();
  }

  // A gamepad plays an exercise game: the pictures are riddle-replay's. While the page is hidden
  // the pad is not read.
  {
    const text = 'key Enter\nwait\nkey Right Enter\nwait\nkey 8\nwait\nsnap turned.png\n' +
        'key Right Up 4 9\nwait\nsnap face.png\nkey 7 6 Down Left 2\nwait\nsnap more.png\n' +
        'key Esc\nwait\nsnap menu.png\n';
    const desktop = replay(text, 'pad');
    const s = await session({init: [`(${installPad})()`]});
    await run(s, text, desktop.dir, 'gamepad', padInput);
    await hide(s.page);
    const hidden = (await status(s.page)).padPolls;
    await new Promise(resolve => setTimeout(resolve, 500));
    const later = (await status(s.page)).padPolls;
    check(later === hidden, `${name}: a hidden page does not read the gamepad (${later - hidden} reads in 0.5 s)`);
    await hide(s.page, false);
    await until(s.page, (st, polls) => st.padPolls > polls, later, 'the pad read again once visible');
    await s.profile.close();
  }

  // A scored game saved with Esc, the page reloaded, the game continued; the files stored are
  // the desktop's bytes; and the note on keeping saved games is shown.
  {
    const text = scriptOf('save_reload.script');
    const desktop = replay(text, 'save');
    const s = await session();
    const [played] = text.split('# web: reload');
    await run(s, played, desktop.dir, 'save');
    if (name !== 'chromium') {
      // The note follows the save once the browser has said whether it keeps the storage.
      const note = await poll(() => s.page.evaluate(() => {
        const element = document.getElementById('persist-note');
        return element ? getComputedStyle(element).display !== 'none' && !element.hidden &&
                             element.getClientRects().length > 0 : 'absent';
      }), shown => shown === true, 50, 100);
      check(note === true, `${name}: after a save the note on keeping saved games is shown (${note})`);
    }
    await run(s, `# web: reload${text.split('# web: reload')[1]}`, desktop.dir, 'save and reload');
    check(await savedBytes(s.page) === desktopBytes(desktop.dir),
          `${name}: the stored files are the desktop's bytes`);
    await s.profile.close();
  }

  // The colour-vision aid from the bar's button and the mute from F3: the pictures are
  // riddle-replay --colour-aid's, an edge step sounds no tone and keeps its pause, and a reload
  // keeps both.
  {
    const text = 'key Enter\nwait\nkey Right Enter\nwait\nsnap exercise.png\nkey Left\nwait\nsnap edge.png\n';
    const desktop = replay(text, 'aid', ['--colour-aid']);
    const beeps = desktop.log.split('\n').filter(l => l === 'beep').length;
    const s = await session();
    const pressed = () => s.page.evaluate(() => ['colour-aid', 'sound'].map(
        id => document.getElementById(id).getAttribute('aria-pressed')).join(' '));
    await until(s.page, st => st.pauseWaits >= 1, null, 'the title');
    check(await pressed() === 'false true', `${name}: the aid is off and the sound on at first`);
    await s.page.evaluate(() => document.getElementById('colour-aid').click());
    await keys.key(s.page, 'F3');
    for (const visit of ['', ' after a reload']) {
      if (visit) await s.page.reload();
      await run(s, text, desktop.dir, `colour-vision aid and mute${visit}`);
      check(await pressed() === 'true false', `${name}: the aid's button is pressed and the sound's is not${visit}`);
      const st = await status(s.page);
      check(beeps === 1 && st.tones === 0 && st.toneWaits === beeps,
            `${name}: muted, the edge step sounds no tone and keeps its pause${visit} (${st.tones} tones, ${st.toneWaits} pauses, ${beeps} beeps)`);
    }
    await s.profile.close();
  }

  // Keys of one's own: a key given in the page's Keys panel turns the layer as the game's key
  // does; a game's own key cannot be given and keeps its meaning.
  {
    const start = 'key Enter\nwait\nkey Right Enter\nwait\nsnap solved.png\n';
    const rest = key => `key ${key}\nwait\nsnap turned.png\nkey 8\nwait\nsnap up.png\n`;
    const desktop = replay(start + rest('4'), 'own-keys');
    const s = await session();
    await s.page.evaluate(() => localStorage.setItem('twisting-riddle settings', 'key_up = 8\n'));
    await s.page.reload();
    await run(s, start, desktop.dir, 'own keys: the game');
    await s.page.evaluate(() => document.querySelector('#own-keys [data-setting="key_turn_left"]').click());
    await s.page.press('k');
    const stored = await s.page.evaluate(() => localStorage.getItem('twisting-riddle settings'));
    check(stored === 'key_up = 8\nkey_turn_left = k\n', `${name}: the Keys panel keeps k for 4 (${JSON.stringify(stored)})`);
    await run(s, rest('k'), desktop.dir, 'own keys: k for 4, and 8 still 8');
    await s.profile.close();
  }

  // Each way of leaving the page in a scored game keeps it.
  const kept = replayVisits('kept', `${kPlay}keep\nwait\n`, kContinue);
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
    if (way === 'closed' && !engine.closeRunsBeforeUnload) {
      skip('a page closed in play', 'its driver closes a window without beforeunload, the only event at which ' +
                                    'WebKit commits a store as the page goes');
      continue;
    }
    const s = await session();
    await run(s, kPlay, kept, `${way}: play`);
    await leave(s);
    await run(s, kContinue, kept, `${way}: the next visit`);
    check((await storedFiles(s.page)).sort().join(' ') === '/saves/TAVIQ1.DAT /saves/TAVIQ2.DAT',
          `${name}, ${way}: the storage holds the two files and no temporary`);
    await s.profile.close();
  }
  // Chromium's renderer is killed by the Chromium-only tests; the others' cannot be from here.
  if (name !== 'chromium') skip('a hidden page killed', 'only Chromium\'s renderer can be killed from the test');

  // Reloaded 1.5 s after the last turn with no event of the page's going (its handlers of those
  // events never added): the game was kept as it went, and the next visit continues it with
  // that turn. (Chromium's renderer killed while visible: the Chromium-only tests.)
  {
    const desktop = replayVisits('as it goes', kKeptAsItGoes, kContinue);
    const s = await session({init: [`(${withoutLeavingEvents})()`]});
    await run(s, kStarted, desktop, 'reloaded with no event: play');
    await s.fixClock(s.clockTime + 30000);
    await run(s, kTurns, desktop, 'reloaded with no event: the turns');
    await new Promise(resolve => setTimeout(resolve, 1500));
    await s.setClock(s.clockTime + 30000);  // runs again (the title's pause needs it)
    await s.page.reload();
    await run(s, kContinue, desktop, 'reloaded with no event: the next visit');
    await s.profile.close();
  }

  // Left with Esc and the tab closed at once: the save's store is committed all the same.
  {
    const played = `${kStarted}advance 30\n`;
    const desktop = replayVisits('esc-closed', `${played}key Esc\nwait\n`, kContinue);
    const s = await session();
    await run(s, played, desktop, 'Esc, then closed at once: play');
    await s.page.press('Escape');
    await s.page.close();
    s.page = await s.open();
    await run(s, kContinue, desktop, 'Esc, then closed at once: the next visit');
    await s.profile.close();
  }

  // Imports refused, each with its note, and then nothing changes.
  {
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
      await s.page.evaluate(() => { document.getElementById('note').textContent = ''; });
      await s.page.setFiles('#import-files', paths);
      const said = await noteOf(s.page);
      check(said === want && await savedBytes(s.page) === before,
            `${name}: import of ${what} is refused and changes nothing (${JSON.stringify(said)})`);
    }
    fs.rmSync(dir, {recursive: true});
    await s.profile.close();
  }

  // Two tabs: the second waits, reading and writing nothing, until the first is closed; then it
  // starts with the games the first saved.
  {
    const play = `${kPlay}key Esc\nwait\n`;
    const desktop = replayVisits('tabs', play, kContinue);
    const s = await session();
    await run(s, play, desktop, 'two tabs: the first');
    const first = s.page;
    const second = await s.open();
    const said = await noteOf(second);
    const waited = await second.evaluate(() => ({frames: riddleStatus.frames, dirs: riddlePage.game.FS.readdir('/')}));
    check(said === 'The saved games are in use in another tab of this browser. This tab starts when that one is closed.' &&
              waited.frames === 0 && !waited.dirs.includes('saves'),
          `${name}: a second tab says the games are in use and waits (${JSON.stringify(said)}, ${JSON.stringify(waited)})`);
    await first.close();
    s.page = second;
    await run(s, kContinue, desktop, 'two tabs: the second, once the first is closed');
    await s.profile.close();
  }

  // Offline: once the service worker controls the page, it starts with the server gone, and a
  // game is saved and continued after a reload.
  {
    const text = scriptOf('save_reload.script');
    const desktop = replay(text, 'offline');
    // The worker became active at the first load; the next load is controlled by it.
    const s = await session({worker: true});
    await until(s.page, st => st.pauseWaits >= 1, null, 'the title');
    const controlled = await s.page.evaluate(() => navigator.serviceWorker.controller !== null);
    check(controlled, `${name}: the page's service worker is active (${s.worker}) and controls the next load`);
    if (controlled) {
      serverDown(true);
      try {
        await s.page.reload();
        await run(s, text, desktop.dir, 'offline');
      } finally {
        serverDown(false);
      }
    }
    await s.profile.close();
  }

  // Touch: the on-screen keys tapped play an exercise game; the pictures are riddle-replay's.
  {
    const text = 'key Enter\nwait\nkey Right Enter\nwait\nkey 8\nwait\nsnap turned.png\nkey Right Up 4 9\nwait\nsnap face.png\n';
    const desktop = replay(text, 'taps');
    const s = await session({viewport: {width: 390, height: 844}, touch: true});
    await until(s.page, st => st.pauseWaits >= 1, null, 'the title');
    await s.page.evaluate(() => {
      window.pointerTypes = [];
      addEventListener('pointerdown', event => window.pointerTypes.push(event.pointerType), true);
      if (!document.body.classList.contains('keys-shown')) document.getElementById('show-keys').click();
    });
    let types = [];
    try {
      await taps.key(s.page, 'Enter');
      types = await s.page.evaluate(() => window.pointerTypes);
    } catch (error) {
      types = [error.message.split('\n')[0]];
    }
    if (types.length !== 1 || types[0] !== 'touch') {
      skip('touch play', `the driver's tap reached the page as ${JSON.stringify(types)}, not one touch pointer`);
    } else {
      await run(s, text.replace('key Enter\n', ''), desktop.dir, 'touch', taps);
    }
    await s.profile.close();
  }
}
