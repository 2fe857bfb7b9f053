// SPDX-License-Identifier: GPL-2.0-or-later
// Browser tests of the web page. First the tests that need Chromium (its device emulation, its
// renderer killed, its performance counters): saves move out and in as the desktop's files,
// storage refused reaches the failure box, the picture scales, the page's figures, axe-core finds
// nothing to mend. Then the
// browser suite (suite.mjs) in Chromium, Firefox ESR and WebKitGTK, timed; no request leaves
// the page's origin.
//
// usage: node run.mjs PAGE_DIR RIDDLE_REPLAY [ENGINE...]
// With ENGINEs (chromium, firefox, webkit) named, only the browser suite runs, in those.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {PNG} from 'pngjs';
import {canvasRgba, check, checkCounts, exported, finish, kHeight, kWidth, openPage, pageDir, replay,
        runScript, scriptOf, status, until} from './harness.mjs';
import {accessibilityTests} from './accessibility.mjs';
import {keepTests} from './keep.mjs';
import {suite} from './suite.mjs';

// With engines named, only the browser suite runs, in those engines.
const named = process.argv.slice(4);
const engines = named.length ? named : ['chromium', 'firefox', 'webkit'];
if (!named.length) {
try {

  await accessibilityTests();

  // The desktop's files of a scored game left with Esc.
  const saved = replay(scriptOf('save_reload.script'), 'save');

  // The desktop's files imported into a fresh browser continue the same game; a second import
  // asks before replacing them.
  {
    const session = await openPage();
    const {page} = session;
    await until(page, st => st.pauseWaits >= 1, null, 'the title');
    const files = ['TAVIQ1.DAT', 'TAVIQ2.DAT'].map(n => path.join(saved.dir, n));
    await page.setInputFiles('#import-files', files);
    await page.waitForFunction(() => document.getElementById('note').textContent !== '');
    check(await page.textContent('#note') === 'Games imported.', 'the files import');
    const out = await exported(page);
    for (const name of ['TAVIQ1.DAT', 'TAVIQ2.DAT']) {
      check(out[name] && out[name].equals(fs.readFileSync(path.join(saved.dir, name))),
            `exported ${name} equals the desktop's (${out[name] && out[name].length} bytes)`);
    }
    await runScript(session, scriptOf('continue.script'), saved.dir, 'imported');
    // Imports replace games only on the title or the main menu: Esc leaves the game first.
    await page.keyboard.press('Escape');
    await until(page, st => st.keys === st.keysAtInputWait, null, 'the menu');
    await page.evaluate(() => { document.getElementById('note').textContent = ''; });
    await page.setInputFiles('#import-files', files);
    await page.waitForFunction(() => document.getElementById('note').textContent !== '');
    check(session.boxes.length > 0 && session.boxes.at(-1).includes('Replace them?') &&
              await page.textContent('#note') === 'Nothing imported.',
          'importing over saved games asks first and keeps them on No');
    await session.context.close();
  }

  // A browser without storage: the failure box, then the game goes on.
  {
    const refuse = () => {
      Object.defineProperty(window, 'indexedDB', {get() { throw new DOMException('no', 'SecurityError'); }});
    };
    const session = await openPage({init: refuse, answers: [true]});
    const desktop = replay('snap title.png\n', 'title');
    await runScript(session, 'snap title.png\n', desktop.dir, 'no storage');
    check(session.boxes.length === 1 &&
              session.boxes[0].startsWith('Unhandled Error #75 - twisting-riddle\n\nError in ') &&
              session.boxes[0].endsWith('Path/File access error\n\nContinue?'),
          `storage refused reaches the failure box (${JSON.stringify(session.boxes[0])})`);
    await session.context.close();
  }

  // Storage that fails as a save commits (a full quota): the flush fails, the failure box
  // reports it, and the game goes on.
  {
    const abortOnCommit = () => {
      const transaction = IDBDatabase.prototype.transaction;
      IDBDatabase.prototype.transaction = function(...args) {
        const t = transaction.apply(this, args);
        if (args[1] === 'readwrite' && window.refuseWrites) t.commit = () => t.abort();
        return t;
      };
    };
    const text = scriptOf('save_reload.script').split('# web: reload')[0];
    const desktop = replay(text, 'full');
    const session = await openPage({init: abortOnCommit, answers: [true]});
    await session.page.evaluate(() => { window.refuseWrites = true; });
    await runScript(session, text, desktop.dir, 'full storage');
    check(session.boxes.length === 1 &&
              session.boxes[0].startsWith('Unhandled Error #57 - twisting-riddle\n\nError in ') &&
              session.boxes[0].endsWith('Device I/O error\n\nContinue?'),
          `storage failing as a save commits reaches the failure box (${JSON.stringify(session.boxes)})`);
    await session.context.close();
  }

  // The picture at whole multiples, centred, crisp; full screen on Alt+Enter; and the figures
  // (the real clock: the page's own timings).
  {
    const session = await openPage({clock: false, viewport: {width: 1300, height: 1000}});
    const {page} = session;
    let s = await until(page, st => st.pauseWaits >= 1, null, 'the title');
    const firstFrameMs = s.firstFrameMs;
    for (const [width, height, scale] of [[1300, 1000, 2], [700, 500, 1]]) {
      const w = kWidth * scale, h = kHeight * scale;
      // The page lays itself out at the resize event, which comes with the next frame: the box
      // is read once the picture has its new size (or after 5 s, when the check below fails).
      await page.setViewportSize({width, height});
      await page.waitForFunction(([cssWidth, cssHeight]) => {
        const r = document.getElementById('screen').getBoundingClientRect();
        return r.width === cssWidth && r.height === cssHeight;
      }, [w, h], {timeout: 5000}).catch(() => {});
      const box = await page.evaluate(() => {
        const r = document.getElementById('screen').getBoundingClientRect();
        return {x: r.x, y: r.y, width: r.width, height: r.height};
      });
      // The shot is compared with the canvas as it stood on both sides of it, taken after two
      // frames have been presented: on a loaded machine the title may give way to the menu.
      let differ = -1;
      for (let tries = 0; tries < 3 && differ !== 0; ++tries) {
        await page.evaluate(
            () => new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done))));
        const frame = await canvasRgba(page);
        const shot = PNG.sync.read(await page.screenshot({clip: {x: box.x, y: box.y, width: w, height: h}}));
        if (!frame.equals(await canvasRgba(page))) continue;
        differ = 0;
        for (let y = 0; y < h; ++y)
          for (let x = 0; x < w; ++x) {
            const a = (y * w + x) * 4, b = (Math.floor(y / scale) * kWidth + Math.floor(x / scale)) * 4;
            if (shot.data[a] !== frame[b] || shot.data[a + 1] !== frame[b + 1] ||
                shot.data[a + 2] !== frame[b + 2])
              ++differ;
          }
      }
      check(box.width === w && box.height === h && box.x === (width - w) / 2 &&
                box.y === (height - h) / 2 && differ === 0,
            `${width}x${height}: the title at ${scale}x, centred, each pixel a ${scale}x${scale} block` +
                ` (box ${JSON.stringify(box)}, ${differ} pixels differ)`);
    }
    await page.keyboard.press('Alt+Enter');
    await page.waitForFunction(() => document.fullscreenElement !== null, null, {timeout: 5000})
        .catch(() => {});
    s = await status(page);
    check(await page.evaluate(() => document.fullscreenElement?.id) === 'stage' && s.keys === 0,
          'Alt+Enter shows the page full screen and types nothing');
    await page.keyboard.press('Alt+Enter');

    // The title stays its 8 s of real time; then the menu waits (the first input wait point).
    // The pause starts from a clock reading taken before its first frame reaches the canvas, so
    // the time seen from that frame on may fall a little short of 8 s (7990 ms has been seen);
    // what this catches is a pause that does not last, which ends at once or after a step.
    s = await until(page, st => st.inputWaits >= 1, null, 'the menu');
    const titleMs = s.firstInputWaitMs - firstFrameMs;
    check(titleMs >= 7500, `the title shows for its 8 s of real time (${titleMs.toFixed(0)} ms)`);

    // Key to canvas: 20 steps of the menu's highlight.
    await page.evaluate(() => { window.riddleStatus.keyToFrameMs.length = 0; });
    for (let i = 0; i < 20; ++i) {
      await page.keyboard.press(i % 2 ? 'ArrowUp' : 'ArrowDown');
      s = await until(page, (st, a) => st.inputWaits > a[0] && st.keysAtInputWait === a[1],
                      [s.inputWaits, i + 1], 'the menu after a key');
    }
    const times = await page.evaluate(() => window.riddleStatus.keyToFrameMs.slice());
    times.sort((a, b) => a - b);
    const median = (times[9] + times[10]) / 2;

    // The tab while the menu waits for a key: main-thread task time over 10 s.
    const cdp = await session.context.newCDPSession(page);
    await cdp.send('Performance.enable');
    const task = async () => (await cdp.send('Performance.getMetrics')).metrics
        .find(m => m.name === 'TaskDuration').value;
    const before = await task();
    await new Promise(resolve => setTimeout(resolve, 10000));
    const busy = (await task()) - before;
    check(times.length === 20, `20 keys reached the canvas (${times.length})`);
    const size = name => {
      const bytes = fs.readFileSync(path.join(pageDir, name));
      return `${bytes.length} bytes, ${zlib.gzipSync(bytes, {level: 9}).length} gzipped`;
    };
    console.log(`figure: index.wasm ${size('index.wasm')}; index.js ${size('index.js')}; ` +
                `index.html ${size('index.html')}`);
    console.log(`figure: navigation to the title's first frame ${firstFrameMs.toFixed(0)} ms`);
    console.log(`figure: keydown to putImageData, median of 20 menu steps ${median.toFixed(2)} ms ` +
                `(min ${times[0].toFixed(2)}, max ${times[19].toFixed(2)})`);
    console.log(`figure: main-thread task time while the menu waits ${(busy * 1000).toFixed(1)} ms ` +
                `in 10 s (${(busy / 10 * 100).toFixed(3)} % of one core)`);
    await session.context.close();
  }

  await keepTests();
  await (await import('./durable.mjs')).durableTests();

  await import('./touch.mjs');
  await import('./offline.mjs');
} catch (error) {
  check(false, error.message);
}
}

// The browser suite in each engine, timed; what each passed and skipped.
const summary = [];
for (const name of engines) {
  const started = Date.now(), before = checkCounts();
  const skipped = [];
  const log = console.log;
  console.log = (...args) => {
    if (String(args[0]).startsWith(`skip ${name}:`)) skipped.push(String(args[0]).slice(`skip ${name}: `.length));
    log(...args);
  };
  let engine = null;
  try {
    engine = await (await import(`./engines/${name}.mjs`)).launch();
    await suite(engine);
  } catch (error) {
    check(false, `${name}: ${error.name}: ${error.message}`);
  } finally {
    await engine?.close().catch(() => {});
    console.log = log;
  }
  const after = checkCounts();
  const seconds = ((Date.now() - started) / 1000).toFixed(0);
  console.log(`figure: the browser suite in ${name} took ${seconds} s`);
  summary.push(`${name}: ${after.passes - before.passes} passed, ${after.failures - before.failures} failed` +
               (skipped.length ? `; skipped: ${skipped.join('; ')}` : ''));
}
for (const line of summary) console.log(`engines: ${line}`);
process.exit(await finish());
