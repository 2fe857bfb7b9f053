// SPDX-License-Identifier: GPL-2.0-or-later
// The browser tests' harness: the page served from its build folder on 127.0.0.1 (every request
// watched), riddle-replay run on the desktop's side, headless Chromium, and the helpers that
// type a replay script into the page and compare its canvas with the replay's snaps.
//
// Arguments of the test run: PAGE_DIR RIDDLE_REPLAY (by default the web preset's build/web and
// build/web-cmake/host/apps/riddle-replay).
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';
import {PNG} from 'pngjs';

export const here = path.dirname(fileURLToPath(import.meta.url));
const [
  pageArg = path.join(here, '../../build/web'),
  replayArg = path.join(here, '../../build/web-cmake/host/apps/riddle-replay'),
] = process.argv.slice(2);
export const [pageDir, replayTool] = [pageArg, replayArg].map(p => path.resolve(p));
export const kWidth = 640,
  kHeight = 480;
export const kStart = Date.UTC(2026, 2, 5, 9, 0, 0); // the replay's clock at start-up

// What the run ends at its close (browsers, servers), last opened first.
const closers = [];
export function closeAtEnd(close) {
  closers.push(close);
}
export async function closeAll() {
  while (closers.length)
    await closers
      .pop()()
      .catch(() => {});
}

// ---- the page's server: the build folder on 127.0.0.1, every request recorded -------------
const types = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.css': 'text/css',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// A server of the page on a port of its own: each browser of the suite has one, so that one
// engine's server going down (the offline test) is no other's.
export async function startServer() {
  let servedDir = pageDir;
  // Folders served under /NAME/ beside the page (other builds, the floor page).
  const folders = new Map([['floor', path.join(here, 'floor')]]);
  // With the server down every request fails as with no network.
  let down = false;
  const server = http.createServer((request, response) => {
    if (down) {
      request.socket.destroy();
      return;
    }
    const parts = new URL(request.url, 'http://x').pathname.split('/');
    const dir = parts.length > 2 && folders.has(parts[1]) ? folders.get(parts[1]) : servedDir;
    const name = parts.at(-1) || 'index.html';
    const file = path.join(dir, name);
    if (!types[path.extname(name)] || !fs.existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {'Content-Type': types[path.extname(name)]});
    response.end(fs.readFileSync(file));
  });
  await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
  closeAtEnd(() => new Promise(resolve => server.close(resolve)));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    // Serves another build folder from now on (a new build of the page).
    serveFrom: dir => {
      servedDir = dir;
    },
    serveFolder: (name, dir) => {
      folders.set(name, dir);
    },
    serverDown: state => {
      down = state;
    },
  };
}

// The server of the Chromium-only tests.
const mainServer = await startServer();
export const {origin, serveFrom, serveFolder} = mainServer;

// ---- the desktop's side: riddle-replay runs the script in a fresh directory ----------------
// `options` go before the script (--colour-aid).
export function replay(scriptText, name, options = []) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), `web-${name}-`));
  fs.writeFileSync(path.join(dir, 'run.script'), scriptText);
  const run = spawnSync(replayTool, [...options, 'run.script'], {cwd: dir, encoding: 'utf8'});
  if (run.status !== 0) throw new Error(`riddle-replay ${name}: ${run.stderr}${run.stdout}`);
  return {dir, log: run.stdout};
}

// A settings file holding `text`, for riddle-replay --settings.
export function settingsFile(text) {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'web-settings-')), 'settings');
  fs.writeFileSync(file, text);
  return file;
}

// A copy of the page's build with its index.html changed by `edit` (text to text) and its
// service worker made again for the changed files by the build's own script.
export function pageCopy(edit) {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'web-copy-'));
  for (const name of fs.readdirSync(pageDir))
    fs.copyFileSync(path.join(pageDir, name), path.join(copy, name));
  const html = fs.readFileSync(path.join(copy, 'index.html'), 'utf8');
  fs.writeFileSync(path.join(copy, 'index.html'), edit(html));
  const worker = fs.readFileSync(path.join(pageDir, 'sw.js'), 'utf8');
  const kept = [...worker.matchAll(/'([^']+)': '[0-9a-f]{64}'/g)].map(m => m[1]).join(';');
  const source = path.join(here, '../../src/platform/backends/web');
  const made = spawnSync(
    'cmake',
    [
      `-DDIR=${copy}`,
      `-DFILES=${kept}`,
      `-DTEMPLATE=${source}/sw.js.in`,
      '-P',
      `${source}/worker.cmake`,
    ],
    {encoding: 'utf8'},
  );
  if (made.status !== 0) throw new Error(`worker.cmake: ${made.stderr}`);
  return copy;
}

export function readPng(file) {
  return PNG.sync.read(fs.readFileSync(file));
}

// ---- the browser's side --------------------------------------------------------------------
// Debian's Chromium, headless, through playwright-core.
export async function launchChromium() {
  const launched = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--no-first-run',
      '--autoplay-policy=no-user-gesture-required',
    ],
  });
  closeAtEnd(() => launched.close());
  return launched;
}
// The Chromium of the Chromium-only tests, started by the first of them that runs.
let started = null;
export const browser = () => (started ??= launchChromium());

// A fresh browser context with the test's clock, the page opened in it. `device`: more options
// of the context (a phone's touch screen, its pixel ratio). Every request of the context's pages
// is recorded: `close` fails the test when one left the page's origin.
export async function openPage({
  viewport = {width: 800, height: 600},
  init,
  answers = [],
  clock = true,
  device = {},
} = {}) {
  const context = await (
    await browser()
  ).newContext({viewport, timezoneId: 'UTC', acceptDownloads: true, ...device});
  if (init) await context.addInitScript(init);
  if (clock) await context.clock.install({time: kStart});
  const foreign = [];
  context.on('request', request => {
    const url = request.url();
    if (!url.startsWith(`${origin}/`) && !/^(data|blob):/.test(url)) foreign.push(url);
  });
  const page = await context.newPage();
  const boxes = [];
  page.on('dialog', dialog => {
    boxes.push(dialog.message());
    const yes = answers.length ? answers.shift() : false;
    (yes ? dialog.accept() : dialog.dismiss()).catch(() => {});
  });
  await page.goto(`${origin}/index.html`);
  return {
    context,
    page,
    answers,
    boxes,
    clockTime: kStart,
    setClock: time => context.clock.setSystemTime(time),
    fixClock: time => context.clock.setFixedTime(time),
    async close() {
      await context.close();
      assert.deepEqual(foreign, [], `no request leaves ${origin}`);
    },
  };
}

// Kills every renderer process of the browser, as a phone kills a hidden page or a crash kills
// a visible one: the page gets no further event.
export async function killRenderers(page) {
  const cdp = await (await browser()).newBrowserCDPSession();
  const crashed = new Promise(resolve => page.once('crash', resolve));
  for (const info of (await cdp.send('SystemInfo.getProcessInfo')).processInfo)
    if (info.type === 'renderer') process.kill(info.id, 'SIGKILL');
  await crashed;
  await cdp.detach();
}

export const status = page =>
  page.evaluate(() => ({...window.riddleStatus, keyToFrameMs: undefined}));

// Waits until the page's status satisfies `test` (a function of the status and `arg`). `page`
// is a Playwright page or a tab of the browser suite's engines: anything that evaluates.
export async function until(page, test, arg, what) {
  const body = `return (${test})(s, arg);`;
  const deadline = Date.now() + 30000;
  while (Date.now() < deadline) {
    const met = await page
      .evaluate(
        ([b, value]) =>
          window.riddleStatus !== undefined &&
          Boolean(new Function('s', 'arg', b)(window.riddleStatus, value)),
        [body, arg],
      )
      .catch(() => false);
    if (met) return status(page);
    await new Promise(resolve => setTimeout(resolve, 10));
  }
  throw new Error(
    `timed out waiting for ${what}: ${JSON.stringify(await status(page).catch(e => e.message))}`,
  );
}

// The canvas as the page gives it out: its PNG, decoded to RGBA.
export async function canvasRgba(page) {
  const url = await page.evaluate(() => document.getElementById('screen').toDataURL('image/png'));
  return PNG.sync.read(Buffer.from(url.slice(url.indexOf(',') + 1), 'base64')).data;
}

// The number of pixels whose RGB differ between the canvas and the replay's PNG.
export function differingPixels(rgba, png) {
  if (png.width !== kWidth || png.height !== kHeight) return -1;
  let differ = 0;
  for (let i = 0; i < kWidth * kHeight * 4; i += 4)
    if (
      rgba[i] !== png.data[i] ||
      rgba[i + 1] !== png.data[i + 1] ||
      rgba[i + 2] !== png.data[i + 2]
    )
      ++differ;
  return differ;
}

// The keys of a replay script by their DOM key values; names not listed are the same.
export const kScriptKeys = {
  Up: 'ArrowUp',
  Down: 'ArrowDown',
  Left: 'ArrowLeft',
  Right: 'ArrowRight',
  Esc: 'Escape',
  PgUp: 'PageUp',
  PgDn: 'PageDown',
  space: ' ',
};
const kPlaywrightKeys = {...kScriptKeys, space: 'Space'};
const kModifiers = {shift: 'Shift', ctrl: 'Control', alt: 'Alt'};
function playwrightKey(name) {
  const parts = name.split('+');
  const key = parts.pop();
  return [...parts.map(m => kModifiers[m]), kPlaywrightKeys[key] || key].join('+');
}

function clockTo(session, line) {
  const [command, value] = line.split(/\s+/);
  const now = new Date(session.clockTime);
  if (command === 'advance') return session.clockTime + Number(value) * 1000;
  if (command === 'time') {
    const [h, m, s] = value.split(':').map(Number);
    return Date.UTC(now.getUTCFullYear(), now.getUTCMonth(), now.getUTCDate(), h, m, s);
  }
  const [mo, d, y] = value.split('-').map(Number);
  return Date.UTC(y, mo - 1, d, now.getUTCHours(), now.getUTCMinutes(), now.getUTCSeconds());
}

// Key presses from the keyboard: `key` takes a replay script's key name, `type` its text.
export const keyboardInput = {
  key: (page, name) => page.keyboard.press(playwrightKey(name)),
  type: async (page, text) => {
    for (const c of text) await page.keyboard.press(c === ' ' ? 'Space' : c);
  },
};

// Key presses on the touch screen: the page's own keys, found by the key they stand for (a
// modifier's + as - in the class), and text typed into its field through the device's keyboard.
export const touchInput = {
  key: (page, name) => page.locator(`.key-${name.replace('+', '-')}`).tap(),
  type: async (page, text) => {
    await page.getByRole('textbox', {name: 'Type'}).tap();
    await page.keyboard.insertText(text);
  },
};

// Runs a replay script in the page and compares every snap with the replay's; `input` presses
// the keys (keyboardInput, or the touch screen's).
export async function runScript(session, scriptText, replayDir, label, input = keyboardInput) {
  const {page} = session;
  let s = await until(page, st => st.pauseWaits >= 1, null, 'the title');
  let sent = s.keys;
  let inputBase = 0,
    pauseBase = s.pauseWaits;
  for (const [number, raw] of scriptText.split('\n').entries()) {
    const line = raw.trim();
    const where = `${label} line ${number + 1}`;
    if (line === '# web: reload') {
      await page.reload();
      s = await until(page, st => st.pauseWaits >= 1, null, 'the title after reloading');
      sent = s.keys;
      inputBase = 0;
      pauseBase = s.pauseWaits;
      continue;
    }
    if (!line || line.startsWith('#')) continue;
    const [command, ...rest] = line.split(/\s+/);
    const argument = line.slice(command.length).trim();
    if (command === 'key') {
      for (const name of rest) {
        await input.key(page, name);
        ++sent;
      }
    } else if (command === 'type') {
      await input.type(page, argument);
      sent += [...argument].length;
    } else if (command === 'wait' && argument === '') {
      // The game may end instead (the farewell's key), as riddle-replay allows.
      s = await until(
        page,
        (st, a) =>
          st.ended !== null ||
          (st.inputWaits > a[0] && st.keys === a[1] && st.keysAtInputWait === a[1]),
        [inputBase, sent],
        `${where}: an input wait`,
      );
      inputBase = s.inputWaits;
      pauseBase = s.pauseWaits;
    } else if (command === 'wait') {
      s = await until(
        page,
        (st, a) => st.pauseWaits > a[0] && st.keys === a[1],
        [pauseBase, sent],
        `${where}: a pause`,
      );
      inputBase = s.inputWaits;
      pauseBase = s.pauseWaits;
    } else if (command === 'snap') {
      const rgba = await canvasRgba(page);
      const differ = differingPixels(rgba, readPng(path.join(replayDir, argument)));
      assert.equal(
        differ,
        0,
        `${label}: ${argument} as riddle-replay draws it (pixels that differ)`,
      );
    } else if (command === 'time' || command === 'date' || command === 'advance') {
      // The clock is set to the second and keeps running: the game reads it within a second,
      // and a stopped clock would give every file the same modification time.
      session.clockTime = clockTo(session, line);
      await session.setClock(session.clockTime);
    } else if (command === 'answer') {
      session.answers.push(argument === 'yes');
    } else if (command === 'expect-exit') {
      s = await until(page, st => st.ended !== null, null, `${label}: the end`);
      const shown = await page.evaluate(
        () => getComputedStyle(document.getElementById('ended')).display !== 'none',
      );
      assert.deepEqual(
        {ended: s.ended, shown},
        {ended: 0, shown: true},
        `${label}: the page says the game has ended`,
      );
    } else {
      throw new Error(`${label}: unknown command ${line}`);
    }
  }
}

// Export saved games: the two files it downloads, by name.
export async function exported(page) {
  const downloads = [];
  page.on('download', download => downloads.push(download));
  await page.click('#export');
  for (let i = 0; i < 100 && downloads.length < 2; ++i) await new Promise(r => setTimeout(r, 50));
  const files = {};
  for (const download of downloads)
    files[download.suggestedFilename()] = fs.readFileSync(await download.path());
  return files;
}

export const scriptOf = name => fs.readFileSync(path.join(here, name), 'utf8');
