// SPDX-License-Identifier: GPL-2.0-or-later
// A Chromium-only browser test of the picture: at whole multiples, centred, each pixel a block;
// full screen on Alt+Enter; the title's 8 s of real time; and the page's figures (its sizes, the
// first frame, key to canvas, the main thread's time while the menu waits).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';
import zlib from 'node:zlib';
import {PNG} from 'pngjs';
import {
  canvasRgba,
  kHeight,
  kWidth,
  openPage,
  pageDir,
  readPng,
  replay,
  runScript,
  status,
  until,
} from './harness.mjs';

// The canvas's box and its pixels as the page shows them (a screenshot of the box).
async function shownCanvas(page) {
  const box = await page.evaluate(() => {
    const c = document.getElementById('screen');
    const r = c.getBoundingClientRect();
    return {x: r.x, y: r.y, width: r.width, height: r.height, pixels: [c.width, c.height]};
  });
  const clip = {x: box.x, y: box.y, width: box.width, height: box.height};
  return {box, shot: PNG.sync.read(await page.screenshot({clip}))};
}

// How many pixels of the filled picture `rgba` (width x height) leave, in some channel, the range
// of the 2x2 pixels of the 640x480 `png` around their centre; and how many are a colour of none
// of them (a mix).
function outsideTheirNeighbours(rgba, width, height, png) {
  const near = (i, length, source) => {
    const from = Math.min(Math.max(Math.floor(((i + 0.5) * source) / length - 0.5), 0), source - 1);
    return [from, Math.min(from + 1, source - 1)];
  };
  let outside = 0,
    mixed = 0;
  for (let y = 0; y < height; ++y) {
    const rows = near(y, height, kHeight);
    for (let x = 0; x < width; ++x) {
      const columns = near(x, width, kWidth);
      const at = (y * width + x) * 4;
      const around = [];
      for (const fy of rows) for (const fx of columns) around.push((fy * kWidth + fx) * 4);
      for (let c = 0; c < 3; ++c) {
        const values = around.map(a => png.data[a + c]);
        if (rgba[at + c] < Math.min(...values) || rgba[at + c] > Math.max(...values)) ++outside;
      }
      const same = a => [0, 1, 2].every(c => png.data[a + c] === rgba[at + c]);
      if (!around.some(same)) ++mixed;
    }
  }
  return {outside, mixed};
}

export function pictureTests() {
  // The stored `scaling = fill`: the canvas takes the largest size that fits the window in device
  // pixels, shown as it stands, each pixel mixing only the picture's pixels around it; at a whole
  // multiple the picture enlarged exactly.
  test('scaling = fill: the largest picture that fits, reduced smoothly, a canvas pixel a device pixel', async () => {
    const desktop = replay('wait\nsnap menu.png\n', 'fill');
    const menu = readPng(path.join(desktop.dir, 'menu.png'));
    const session = await openPage({
      viewport: {width: 1000, height: 800},
      init: () => localStorage.setItem('twisting-riddle settings', 'scaling = fill\n'),
    });
    const {page} = session;
    await runScript(session, 'wait\n', desktop.dir, 'fill: the menu');
    for (const [width, height, placed] of [
      [1000, 800, {x: 0, y: 25, width: 1000, height: 750}],
      [900, 600, {x: 50, y: 0, width: 800, height: 600}],
      [1000, 700, {x: 33, y: 0, width: 933, height: 700}],
      [1280, 960, {x: 0, y: 0, width: 1280, height: 960}],
    ]) {
      await page.setViewportSize({width, height});
      await page
        .waitForFunction(w => document.getElementById('screen').width === w, placed.width, {
          timeout: 5000,
        })
        .catch(() => {});
      await page.evaluate(
        () => new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done))),
      );
      const {box, shot} = await shownCanvas(page);
      const canvas = await canvasRgba(page);
      let differ = 0;
      for (let i = 0; i < shot.width * shot.height * 4; i += 4)
        if (
          shot.data[i] !== canvas[i] ||
          shot.data[i + 1] !== canvas[i + 1] ||
          shot.data[i + 2] !== canvas[i + 2]
        )
          ++differ;
      const whole = placed.width === 2 * kWidth;
      let enlarged = 0;
      if (whole)
        for (let y = 0; y < placed.height; ++y)
          for (let x = 0; x < placed.width; ++x) {
            const a = (y * placed.width + x) * 4,
              b = ((y >> 1) * kWidth + (x >> 1)) * 4;
            if (
              canvas[a] !== menu.data[b] ||
              canvas[a + 1] !== menu.data[b + 1] ||
              canvas[a + 2] !== menu.data[b + 2]
            )
              ++enlarged;
          }
      const {outside, mixed} = outsideTheirNeighbours(canvas, placed.width, placed.height, menu);
      assert.deepEqual(
        {box, differ, outside, enlarged, smooth: whole ? 0 : mixed > 0},
        {
          box: {...placed, pixels: [placed.width, placed.height]},
          differ: 0,
          outside: 0,
          enlarged: 0,
          smooth: whole ? 0 : true,
        },
        `${width}x${height}: the menu filling ${placed.width}x${placed.height}`,
      );
    }
    await session.close();
  });

  // The picture at whole multiples, centred, crisp; full screen on Alt+Enter; and the figures
  // (the real clock: the page's own timings).
  test("the picture at whole multiples, centred; full screen; the title's 8 s; the figures", async () => {
    const session = await openPage({clock: false, viewport: {width: 1300, height: 1000}});
    const {page} = session;
    let s = await until(page, st => st.pauseWaits >= 1, null, 'the title');
    const firstFrameMs = s.firstFrameMs;
    for (const [width, height, scale] of [
      [1300, 1000, 2],
      [700, 500, 1],
    ]) {
      const w = kWidth * scale,
        h = kHeight * scale;
      // The page lays itself out at the resize event, which comes with the next frame: the box
      // is read once the picture has its new size (or after 5 s, when the check below fails).
      await page.setViewportSize({width, height});
      await page
        .waitForFunction(
          ([cssWidth, cssHeight]) => {
            const r = document.getElementById('screen').getBoundingClientRect();
            return r.width === cssWidth && r.height === cssHeight;
          },
          [w, h],
          {timeout: 5000},
        )
        .catch(() => {});
      const box = await page.evaluate(() => {
        const r = document.getElementById('screen').getBoundingClientRect();
        return {x: r.x, y: r.y, width: r.width, height: r.height};
      });
      // The shot is compared with the canvas as it stood on both sides of it, taken after two
      // frames have been presented: on a loaded machine the title may give way to the menu.
      let differ = -1;
      for (let tries = 0; tries < 3 && differ !== 0; ++tries) {
        await page.evaluate(
          () => new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done))),
        );
        const frame = await canvasRgba(page);
        const shot = PNG.sync.read(
          await page.screenshot({clip: {x: box.x, y: box.y, width: w, height: h}}),
        );
        if (!frame.equals(await canvasRgba(page))) continue;
        differ = 0;
        for (let y = 0; y < h; ++y)
          for (let x = 0; x < w; ++x) {
            const a = (y * w + x) * 4,
              b = (Math.floor(y / scale) * kWidth + Math.floor(x / scale)) * 4;
            if (
              shot.data[a] !== frame[b] ||
              shot.data[a + 1] !== frame[b + 1] ||
              shot.data[a + 2] !== frame[b + 2]
            )
              ++differ;
          }
      }
      assert.deepEqual(
        {box, differ},
        {box: {x: (width - w) / 2, y: (height - h) / 2, width: w, height: h}, differ: 0},
        `${width}x${height}: the title at ${scale}x, centred, each pixel a ${scale}x${scale} block`,
      );
    }
    await page.keyboard.press('Alt+Enter');
    await page
      .waitForFunction(() => document.fullscreenElement !== null, null, {timeout: 5000})
      .catch(() => {});
    s = await status(page);
    assert.deepEqual(
      {fullScreen: await page.evaluate(() => document.fullscreenElement?.id), keys: s.keys},
      {fullScreen: 'stage', keys: 0},
      'Alt+Enter shows the page full screen and types nothing',
    );
    await page.keyboard.press('Alt+Enter');

    // The title stays its 8 s of real time; then the menu waits (the first input wait point).
    // The pause starts from a clock reading taken before its first frame reaches the canvas, so
    // the time seen from that frame on may fall a little short of 8 s (7990 ms has been seen);
    // what this catches is a pause that does not last, which ends at once or after a step.
    s = await until(page, st => st.inputWaits >= 1, null, 'the menu');
    const titleMs = s.firstInputWaitMs - firstFrameMs;
    assert.ok(
      titleMs >= 7500,
      `the title shows for its 8 s of real time (${titleMs.toFixed(0)} ms)`,
    );

    // Key to canvas: 20 steps of the menu's highlight.
    await page.evaluate(() => {
      window.riddleStatus.keyToFrameMs.length = 0;
    });
    for (let i = 0; i < 20; ++i) {
      await page.keyboard.press(i % 2 ? 'ArrowUp' : 'ArrowDown');
      s = await until(
        page,
        (st, a) => st.inputWaits > a[0] && st.keysAtInputWait === a[1],
        [s.inputWaits, i + 1],
        'the menu after a key',
      );
    }
    const times = await page.evaluate(() => window.riddleStatus.keyToFrameMs.slice());
    times.sort((a, b) => a - b);
    const median = (times[9] + times[10]) / 2;

    // The tab while the menu waits for a key: main-thread task time over 10 s.
    const cdp = await session.context.newCDPSession(page);
    await cdp.send('Performance.enable');
    const task = async () =>
      (await cdp.send('Performance.getMetrics')).metrics.find(m => m.name === 'TaskDuration').value;
    const before = await task();
    await new Promise(resolve => setTimeout(resolve, 10000));
    const busy = (await task()) - before;
    assert.equal(times.length, 20, 'the keys that reached the canvas');
    const size = name => {
      const bytes = fs.readFileSync(path.join(pageDir, name));
      return `${bytes.length} bytes, ${zlib.gzipSync(bytes, {level: 9}).length} gzipped`;
    };
    console.log(
      `figure: index.wasm ${size('index.wasm')}; index.js ${size('index.js')}; ` +
        `index.html ${size('index.html')}`,
    );
    console.log(`figure: navigation to the title's first frame ${firstFrameMs.toFixed(0)} ms`);
    console.log(
      `figure: keydown to putImageData, median of 20 menu steps ${median.toFixed(2)} ms ` +
        `(min ${times[0].toFixed(2)}, max ${times[19].toFixed(2)})`,
    );
    console.log(
      `figure: main-thread task time while the menu waits ${(busy * 1000).toFixed(1)} ms ` +
        `in 10 s (${((busy / 10) * 100).toFixed(3)} % of one core)`,
    );
    await session.close();
  });
}
