// SPDX-License-Identifier: GPL-2.0-or-later
// The browser suite, written once and run in each engine (engines/*.mjs), its cases in
// suite_play.mjs and suite_leaving.mjs: the screens equal riddle-replay's; a scored game saved
// with Esc continues after a reload with the desktop's bytes; a game in play is kept when the
// page is closed, reloaded or hidden; bad imports are refused; the page starts offline once its
// service worker controls it; a second tab waits for the first; the on-screen keys play by
// touch; the note on keeping saved games shows after a save; the colour-vision aid and the mute
// are switched and kept. Each case is a test named `ENGINE: what it checks`; one the engine or
// its driver cannot make is skipped, saying why.
import {describe} from 'node:test';
import {closeAtEnd, kStart, runScript, startServer} from './harness.mjs';
import {installClock, setClock} from './engines/clock.mjs';
import {keys, once, poll} from './suite_helpers.mjs';
import {leavingCases} from './suite_leaving.mjs';
import {playCases} from './suite_play.mjs';

// The suite in the engine `name` (engines/NAME.mjs), a test a case. The engine, with a server of
// its own, starts with the first case that runs and ends with the run; when it cannot start,
// every case fails saying why.
export function browserSuite(name) {
  let server = null;
  const engine = once(async () => {
    server = await startServer();
    const launched = await (await import(`./engines/${name}.mjs`)).launch(server);
    closeAtEnd(() => launched.close());
    return launched;
  });
  const run = (s, text, dir, label, input = keys) =>
    runScript(s, text, dir, `${name}: ${label}`, input);

  // The state of the page's service worker once it is active, or the state it stayed in for
  // 60 s. It is asked every half second in short scripts, within any driver's script timeout.
  const workerActive = tab =>
    poll(
      () =>
        tab.evaluate(() =>
          navigator.serviceWorker.getRegistration().then(r => {
            const worker = r && (r.active || r.waiting || r.installing);
            return worker ? worker.state : 'none';
          }),
        ),
      state => state === 'activated',
      120,
      500,
    );

  // A fresh profile (its own storage) with the test's clock; `open` opens the page in a new tab.
  // The clock is set, then the page loaded again. With `worker`, the first load's service worker
  // is let finish its install first: when a reload cuts its start short, WebKitGTK can leave it
  // installing without ever dispatching its install event.
  // `init`: more scripts run before the page's.
  async function session({
    viewport = {width: 800, height: 600},
    touch = false,
    worker = false,
    init = [],
  } = {}) {
    const profile = await (
      await engine()
    ).profile({viewport, touch, init: [`(${installClock})()`, ...init]});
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

  describe(name, {concurrency: 1}, () => {
    const cases = {name, engine, session, run, serverDown: state => server.serverDown(state)};
    playCases(cases);
    leavingCases(cases);
  });
}
