// SPDX-License-Identifier: GPL-2.0-or-later
// Browser tests of the installed page: the manifest and its icons; a new build (one byte
// changed) takes over at the next load and the old build's cache is deleted, and only that
// folder's. (The start with no network: the browser suite.) Prints the figures: the title's
// first frame on a first and a repeat visit, tap to canvas beside the floor page's, and what the
// worker keeps. Chromium only.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';
import {PNG} from 'pngjs';
import {
  openPage,
  origin,
  pageCopy,
  pageDir,
  serveFolder,
  serveFrom,
  touchInput,
  until,
} from './harness.mjs';
import {kPhone} from './touch.mjs';

// The manifest: its fields, and icons of the sizes it names.
function manifestTests() {
  test('the manifest names the app, its start and scope, its display and black; its icons', () => {
    const manifest = JSON.parse(
      fs.readFileSync(path.join(pageDir, 'manifest.webmanifest'), 'utf8'),
    );
    assert.ok(manifest.name && manifest.short_name, 'the manifest names the app');
    assert.ok(
      ['standalone', 'fullscreen'].includes(manifest.display),
      `the manifest's display ${manifest.display}`,
    );
    assert.deepEqual(
      {
        start_url: manifest.start_url,
        scope: manifest.scope,
        theme_color: manifest.theme_color,
        background_color: manifest.background_color,
      },
      {start_url: './', scope: './', theme_color: '#000000', background_color: '#000000'},
      "the manifest's start, scope and colours",
    );
    const sizes = manifest.icons.map(icon => {
      const png = PNG.sync.read(fs.readFileSync(path.join(pageDir, icon.src)));
      const size = `${png.width}x${png.height}`;
      return size === icon.sizes ? size : `${icon.sizes} is ${size}`;
    });
    assert.deepEqual(sizes, ['192x192', '512x512'], "the manifest's icons: their sizes");
  });
}

// The page's own folder's worker has finished activating (its earlier caches are gone) and
// controls the page. A worker of a folder above can control a page before the page's own worker
// has activated, so the scope is checked too.
async function workerReady(page) {
  for (let tries = 0; tries < 300; ++tries) {
    if (
      await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        return (
          navigator.serviceWorker.controller !== null &&
          registration !== undefined &&
          registration.scope === new URL('./', location.href).href &&
          registration.active?.state === 'activated'
        );
      })
    )
      return;
    await page.waitForTimeout(100);
  }
  throw new Error(`no worker of its own activated for ${page.url()}`);
}
const cacheNames = page => page.evaluate(() => caches.keys());

// Figures: the title's first frame with the network (first visit) and from the worker
// (repeat visit); tap to canvas over 20 menu steps; what the worker keeps.
function figureTests() {
  test("the figures of the installed page: first frames, tap to canvas beside the floor page, the worker's files", async () => {
    const session = await openPage({...kPhone, clock: false});
    const {page} = session;
    let s = await until(page, st => st.pauseWaits >= 1, null, 'the title');
    const first = s.firstFrameMs;
    await workerReady(page);
    await page.reload();
    s = await until(page, st => st.pauseWaits >= 1, null, 'the title from the worker');
    const repeat = s.firstFrameMs;
    s = await until(page, st => st.inputWaits >= 1, null, 'the menu');
    await page.evaluate(() => {
      window.riddleStatus.keyToFrameMs.length = 0;
    });
    for (let i = 0; i < 20; ++i) {
      await touchInput.key(page, i % 2 ? 'Up' : 'Down');
      s = await until(
        page,
        (st, a) => st.inputWaits > a[0] && st.keysAtInputWait === a[1],
        [s.inputWaits, s.keys + 1],
        'the menu after a tap',
      );
    }
    const times = (await page.evaluate(() => window.riddleStatus.keyToFrameMs.slice())).sort(
      (a, b) => a - b,
    );
    const kept = await page.evaluate(async () => {
      let bytes = 0,
        files = 0;
      for (const name of await caches.keys()) {
        const cache = await caches.open(name);
        for (const request of await cache.keys()) {
          bytes += (await (await cache.match(request)).arrayBuffer()).byteLength;
          ++files;
        }
      }
      return {bytes, files};
    });
    assert.equal(times.length, 20, 'the taps that reached the canvas');
    // The floor beside it, in the same browser: a page that only paints a frame on pointerdown.
    const floor = await session.context.newPage();
    await floor.goto(`${origin}/floor/floor.html`);
    for (let i = 0; i < 20; ++i) await floor.touchscreen.tap(195, 100);
    const floorTimes = (await floor.evaluate(() => window.tapToFrameMs)).sort((a, b) => a - b);
    assert.equal(floorTimes.length, 20, "the taps that reached the floor page's canvas");
    console.log(
      `figure: navigation to the title's first frame, first visit ${first.toFixed(0)} ms, ` +
        `repeat visit from the service worker ${repeat.toFixed(0)} ms (phone, 390x844x3)`,
    );
    const median = t => (t[9] + t[10]) / 2;
    console.log(
      `figure: tap (pointerdown) to putImageData, median of 20 menu steps ` +
        `${median(times).toFixed(2)} ms (min ${times[0].toFixed(2)}, max ${times[19].toFixed(2)}); ` +
        `the floor page ${median(floorTimes).toFixed(2)} ms (min ${floorTimes[0].toFixed(2)}, ` +
        `max ${floorTimes[19].toFixed(2)}); ratio ${(median(times) / median(floorTimes)).toFixed(2)}x`,
    );
    console.log(`figure: the service worker keeps ${kept.files} files, ${kept.bytes} bytes`);
    await session.close();
  });
}

// A new build: the same page with its title changed, its worker made by the build's own script.
// The next load runs the old build while the new one installs and takes over; the load after
// it is the new build, and only the new build's cache is left of that folder's. Another build
// served from another folder of the origin keeps its own cache, as does a cache named as earlier
// builds named theirs that holds the other folder's page; such a cache of this folder's goes.
function newBuildTests() {
  test("a new build runs from the load after the one that finds it; only this folder's earlier caches go", async () => {
    const next = pageCopy(html => html.replace('<title>', '<title>\u00a0'));
    const other = pageCopy(html => html.replace('<title>', '<title>\u00a0\u00a0'));
    serveFolder('other', other);

    const session = await openPage({...kPhone, clock: false});
    const {page} = session;
    const otherPage = await session.context.newPage();
    await otherPage.goto(`${origin}/other/index.html`);
    await workerReady(otherPage);
    await otherPage.close();
    const earlier = {
      mine: 'twisting-riddle-00000000000000aa',
      other: 'twisting-riddle-00000000000000bb',
    };
    await page.evaluate(
      async ([names, base]) => {
        for (const [name, url] of [
          [names.mine, `${base}/index.html`],
          [names.other, `${base}/other/index.html`],
        ])
          await (await caches.open(name)).put(url, new Response('an earlier build'));
      },
      [earlier, origin],
    );
    await until(page, st => st.pauseWaits >= 1, null, 'the title');
    await workerReady(page);
    const mine = names => names.filter(name => name.endsWith(` ${origin}/`));
    const before = await cacheNames(page);
    serveFrom(next);
    try {
      await page.reload();
      await until(page, st => st.pauseWaits >= 1, null, 'the title, old build');
      const oldTitle = await page.title();
      for (let tries = 0; tries < 300; ++tries) {
        const names = mine(await cacheNames(page));
        if (names.length === 1 && names[0] !== mine(before)[0]) break;
        await page.waitForTimeout(100);
      }
      await page.reload();
      await until(page, st => st.pauseWaits >= 1, null, 'the title, new build');
      const after = await cacheNames(page);
      const newTitle = await page.title();
      assert.deepEqual(
        {oldBuild: !oldTitle.startsWith('\u00a0'), newBuild: newTitle.startsWith('\u00a0')},
        {oldBuild: true, newBuild: true},
        'the load after the new build is served runs the old build, the next the new',
      );
      assert.equal(mine(before).length, 1, `this folder's caches before: ${mine(before)}`);
      assert.equal(mine(after).length, 1, `this folder's caches after: ${mine(after)}`);
      assert.notEqual(mine(after)[0], mine(before)[0], "the old build's cache is gone");
      const others = names =>
        names
          .filter(name => !mine([name]).length)
          .sort()
          .join(' ');
      const otherCache = before.find(name => name.endsWith(` ${origin}/other/`));
      assert.ok(otherCache, `the other folder's cache before: ${others(before)}`);
      assert.equal(
        others(after),
        [earlier.other, otherCache].sort().join(' '),
        "the other caches after: only this folder's earlier caches go",
      );
    } finally {
      serveFrom(pageDir);
    }
    await session.close();
    fs.rmSync(next, {recursive: true});
  });
}

export function offlineTests() {
  manifestTests();
  figureTests();
  newBuildTests();
}
