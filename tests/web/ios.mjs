// SPDX-License-Identifier: GPL-2.0-or-later
// Browser tests of the page on Safari's terms: the line on keeping the saved games (shown after a
// save in a Safari tab whose storage is not kept for good, nowhere else, and gone for good once
// dismissed), the iOS conventions, and every key and button inside the safe area of a phone.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {test} from 'node:test';
import {PNG} from 'pngjs';
import {openPage, pageDir, runScript, until} from './harness.mjs';

const noSnaps = os.tmpdir();
// A scored game at n = 3 left with Esc: a save.
const kSave =
  'key Enter\nwait\nkey Right Down Right Enter\nwait\ntype Flo\nkey Enter\nwait\nkey 8\nwait\nkey Esc\nwait\n';

const lineShown = page => page.isVisible('#persist-note');
// Long enough for the page to have asked the browser whether it keeps the storage.
const settle = page => page.waitForTimeout(1000);

// The page installed (display-mode standalone), and a browser that keeps the storage for good.
const standalone = () => {
  const matchMedia = window.matchMedia.bind(window);
  window.matchMedia = query =>
    /display-mode/.test(query)
      ? {
          matches: /standalone/.test(query),
          media: query,
          addEventListener() {},
          removeEventListener() {},
        }
      : matchMedia(query);
};
const persisted = () => {
  StorageManager.prototype.persisted = () => Promise.resolve(true);
};

// The browsers by what they say they are: Safari on an iPhone, whose storage goes after seven
// days without a visit, and two that keep it.
const kSafari = {
  userAgent:
    'Mozilla/5.0 (iPhone; CPU iPhone OS 17_5 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.5 Mobile/15E148 Safari/604.1',
};
const kFirefox = {
  userAgent: 'Mozilla/5.0 (X11; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0',
};

function persistNoteTests() {
  test('the line on keeping the games: after a save in a Safari tab, dismissed for good', async () => {
    const session = await openPage({device: kSafari});
    const {page} = session;
    await runScript(
      session,
      'key Enter\nwait\nkey Esc\nwait\n',
      noSnaps,
      'the line: before a save',
    );
    await settle(page);
    assert.equal(await lineShown(page), false, 'the line on keeping the games shown before a save');
    await runScript(session, kSave, noSnaps, 'the line: a save');
    await page.waitForSelector('#persist-note', {state: 'visible', timeout: 5000}).catch(() => {});
    const text = (await page.textContent('#persist-note span')).replace(/\s+/g, ' ');
    assert.equal(await lineShown(page), true, 'the line shown after a save in a browser tab');
    for (const said of [
      /may delete a page's saved games after some days without a visit/,
      /Home Screen \(iPhone and iPad: Share, then Add to Home Screen\)/,
      /Dock \(Mac\)/,
      /Export saved games/,
    ])
      assert.match(text, said, 'the line says how to keep the games');
    await page.click('#persist-dismiss');
    assert.equal(await lineShown(page), false, 'the line shown once dismissed');
    await page.reload();
    await runScript(session, kSave, noSnaps, 'the line: dismissed, reloaded, a save');
    await settle(page);
    assert.equal(await lineShown(page), false, 'the line shown after a reload once dismissed');
    await session.close();
  });
  for (const [where, init, device] of [
    ['in standalone display mode', standalone, kSafari],
    ['where persisted() is true', persisted, kSafari],
    ["in Chromium's tab", undefined, {}],
    ["in Firefox's tab", undefined, kFirefox],
  ]) {
    test(`the line on keeping the games is not shown ${where}`, async () => {
      const session = await openPage({init, device});
      await runScript(session, kSave, noSnaps, `the line ${where}`);
      await settle(session.page);
      assert.equal(await lineShown(session.page), false, `the line shown ${where}`);
      await session.close();
    });
  }
}

// The page's own tags and style for iOS; the apple-touch-icon is 180x180, cut as the others.
function conventionsTests() {
  test('the iOS tags and style; the apple-touch-icon', async () => {
    const session = await openPage();
    const {page} = session;
    const got = await page.evaluate(() => {
      const meta = name => document.querySelector(`meta[name="${name}"]`)?.content;
      const style = getComputedStyle(document.body);
      return {
        capable: meta('apple-mobile-web-app-capable'),
        bar: meta('apple-mobile-web-app-status-bar-style'),
        viewport: meta('viewport'),
        icon: document.querySelector('link[rel="apple-touch-icon"]')?.getAttribute('href'),
        touch: style.touchAction,
        overscroll: getComputedStyle(document.documentElement).overscrollBehaviorY,
      };
    });
    assert.match(got.viewport, /viewport-fit=cover/, 'the viewport meta');
    assert.deepEqual(
      {capable: got.capable, bar: got.bar, touch: got.touch, overscroll: got.overscroll},
      {capable: 'yes', bar: 'black', touch: 'manipulation', overscroll: 'none'},
      'the web-app meta, black status bar, no double-tap zoom or rubber band',
    );
    const icon = PNG.sync.read(fs.readFileSync(path.join(pageDir, got.icon || 'missing')));
    const large = PNG.sync.read(fs.readFileSync(path.join(pageDir, 'icon-192.png')));
    const alpha = (png, x, y) => png.data[(y * png.width + x) * 4 + 3];
    // The cube's hexagon: opaque in the middle, transparent in the corners, as in the 192 icon.
    assert.deepEqual(
      {
        width: icon.width,
        height: icon.height,
        middle: alpha(icon, 90, 90),
        corner: alpha(icon, 2, 2),
        largeMiddle: alpha(large, 96, 96),
        largeCorner: alpha(large, 2, 2),
      },
      {width: 180, height: 180, middle: 255, corner: 0, largeMiddle: 255, largeCorner: 0},
      'the apple-touch-icon is the cube view at 180x180 (its size, its alpha in the middle and a corner)',
    );
    await session.close();
  });
}

// Every key and button, the picture and the line inside the safe area, on a phone with a notch
// and a home indicator in both orientations (the insets set through the page's own properties);
// the line covers no key, button or picture.
function safeAreaTests() {
  test('every key and button inside the safe area of a phone, none under the line', async () => {
    const phone = {
      viewport: {width: 390, height: 844},
      device: {deviceScaleFactor: 3, isMobile: true, hasTouch: true},
    };
    const session = await openPage(phone);
    const {page} = session;
    await until(page, st => st.pauseWaits >= 1, null, 'the title');
    const shots = path.join(pageDir, '..', 'web-screenshots');
    fs.mkdirSync(shots, {recursive: true});
    const cases = [
      ['portrait', 390, 844, {top: 47, right: 0, bottom: 34, left: 0}],
      ['landscape', 844, 390, {top: 0, right: 47, bottom: 21, left: 47}],
    ];
    for (const [name, width, height, inset] of cases) {
      await page.setViewportSize({width, height});
      const outside = await page.evaluate(inset => {
        let style = document.getElementById('test-insets');
        if (!style) {
          style = document.createElement('style');
          style.id = 'test-insets';
          document.head.append(style);
        }
        style.textContent = `:root { ${Object.entries(inset)
          .map(([side, px]) => `--inset-${side}: ${px}px !important;`)
          .join(' ')} }`;
        document.getElementById('persist-note').hidden = false;
        riddlePage.layout.fit();
        const bad = [];
        const line = document.getElementById('persist-note');
        const lineBox = line.getBoundingClientRect();
        for (const element of document.querySelectorAll(
          'button, input, a, canvas, #persist-note',
        )) {
          const box = element.getBoundingClientRect();
          const name = `${element.id || element.className || element.tagName} ${JSON.stringify(box)}`;
          if (!box.width || !box.height || getComputedStyle(element).visibility === 'hidden')
            continue;
          if (
            box.left < inset.left - 0.5 ||
            box.top < inset.top - 0.5 ||
            box.right > innerWidth - inset.right + 0.5 ||
            box.bottom > innerHeight - inset.bottom + 0.5
          )
            bad.push(`outside: ${name}`);
          if (
            !line.contains(element) &&
            box.left < lineBox.right - 0.5 &&
            lineBox.left < box.right - 0.5 &&
            box.top < lineBox.bottom - 0.5 &&
            lineBox.top < box.bottom - 0.5
          )
            bad.push(`under the line: ${name}`);
        }
        return bad;
      }, inset);
      await page.screenshot({path: path.join(shots, `phone-safe-area-${name}.png`)});
      assert.deepEqual(
        outside,
        [],
        `${name} ${width}x${height}: every key and button inside the safe area ` +
          `${JSON.stringify(inset)}, none under the line`,
      );
    }
    await session.close();
  });
}

export function iosTests() {
  persistNoteTests();
  conventionsTests();
  safeAreaTests();
}
