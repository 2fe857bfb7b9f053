// SPDX-License-Identifier: GPL-2.0-or-later
// Browser tests of what follows the page's name in the document's title and in the status line
// beside the picture: nothing at the title screen, the help key at the menus, the player, the
// playing clock (once a second) and the turns (an undo taking one away) in a scored game; the
// line covers no part of the picture on a desktop's screen and on a phone's in both orientations,
// and screen readers hear it at a turn, not at each second; axe-core finds nothing then. Chromium
// only.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {axeFindings} from './accessibility.mjs';
import {openPage, runScript, until} from './harness.mjs';
import {kPhone} from './touch.mjs';

const kName = '3 Geometric Twisting Riddle';
const kScored = 'key Enter\nwait\nkey Right Down Right Enter\nwait\ntype Ann\nkey Enter\nwait\n';

// The document's title, the status line (its text, whether it shows, whether it keeps off the
// picture and inside the window) and what the live region last said.
const shown = page =>
  page.evaluate(() => {
    const line = document.getElementById('play-status');
    const a = line.getBoundingClientRect();
    const b = document.getElementById('screen').getBoundingClientRect();
    const visible = a.width > 0 && a.height > 0 && getComputedStyle(line).display !== 'none';
    return {
      title: document.title,
      line: line.textContent,
      visible,
      clear:
        !visible ||
        ((a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top) &&
          a.left >= 0 &&
          a.top >= 0 &&
          a.right <= innerWidth &&
          a.bottom <= innerHeight),
      heard: document.getElementById('play-news').textContent,
      heardTimes: window.heardTimes,
    };
  });

// The line at each size of the window: shown and clear of the picture, or (with no room beside
// the picture) not shown.
async function placesOfTheLine(page, sizes) {
  for (const [width, height, visible] of sizes) {
    await page.setViewportSize({width, height});
    await page.evaluate(() => riddlePage.layout.fit());
    const got = await shown(page);
    assert.deepEqual(
      {visible: got.visible, clear: got.clear},
      {visible, clear: true},
      `${width}x${height}: the status line shown, and clear of the picture and inside the window`,
    );
  }
}

const seconds = text => {
  const [h, m, s] = text
    .match(/(\d\d):(\d\d):(\d\d)/)
    .slice(1)
    .map(Number);
  return (h * 60 + m) * 60 + s;
};

export function titleTests() {
  const screens = {
    desktop: {
      options: {viewport: {width: 1300, height: 1000}},
      // above the picture; in the margin on its left; no room at all
      sizes: [
        [1300, 1000, true],
        [1920, 970, true],
        [700, 500, false],
        [1300, 1000, true],
      ],
    },
    phone: {
      options: kPhone,
      sizes: [
        [390, 844, true],
        [844, 390, true],
        [390, 844, true],
      ],
    },
  };
  for (const [label, {options, sizes}] of Object.entries(screens)) {
    test(`${label}: the title and the status line at the menus and in a scored game, clear of the picture`, async () => {
      const session = await openPage(options);
      const {page} = session;
      await until(page, st => st.pauseWaits >= 1, null, 'the title');
      let got = await shown(page);
      assert.deepEqual(
        {title: got.title, line: got.line, visible: got.visible},
        {title: kName, line: '', visible: false},
        'the title screen: the page named alone, no status line',
      );
      await until(page, st => st.inputWaits >= 1, null, 'the menu');
      got = await shown(page);
      assert.deepEqual(
        {title: got.title, line: got.line, heard: got.heard},
        {title: `${kName} \u2014 F1 help`, line: 'F1 help', heard: 'F1 help'},
        'the menu',
      );
      await placesOfTheLine(page, sizes.slice(0, 1));

      // A scored game: the player, the clock and the turns; the live region counted from here.
      await runScript(session, kScored, null, `${label}: a scored game`);
      await page.evaluate(() => {
        window.heardTimes = 0;
        new MutationObserver(() => ++window.heardTimes).observe(
          document.getElementById('play-news'),
          {childList: true, characterData: true, subtree: true},
        );
      });
      const begun = await shown(page);
      assert.match(
        begun.line,
        /^Ann \u2014 00:00:0\d \u2014 0 turns$/,
        'the line as the game begins',
      );
      assert.equal(begun.title, `${kName} \u2014 ${begun.line}`, 'the title as the game begins');
      await new Promise(resolve => setTimeout(resolve, 2500));
      got = await shown(page);
      const ticked = seconds(got.line) - seconds(begun.line);
      assert.ok(ticked >= 2 && ticked <= 4, `the clock in 2.5 s moved ${ticked} s (${got.line})`);
      assert.equal(got.title, `${kName} \u2014 ${got.line}`, 'the title with the clock on');
      assert.equal(got.heardTimes, 0, 'the live region over 2.5 s of the clock alone');

      const after = [
        ['8', '1 turn'],
        ['Backspace', '0 turns'],
        ['ctrl+Y', '1 turn'],
      ];
      for (const [i, [key, turns]] of after.entries()) {
        await runScript(session, `key ${key}\nwait\n`, null, `${label}: ${key}`);
        got = await shown(page);
        assert.deepEqual(
          {
            line: got.line.replace(/\d\d:\d\d:\d\d/, 'HH:MM:SS'),
            title: got.title === `${kName} \u2014 ${got.line}`,
            heard: got.heard.replace(/\d\d:\d\d:\d\d/, 'HH:MM:SS'),
            heardTimes: got.heardTimes,
          },
          {
            line: `Ann \u2014 HH:MM:SS \u2014 ${turns}`,
            title: true,
            heard: `Ann \u2014 HH:MM:SS \u2014 ${turns}`,
            heardTimes: i + 1,
          },
          `after ${key}: the line, the title the same, what the live region says, how often`,
        );
      }
      await placesOfTheLine(page, sizes);
      assert.deepEqual(
        await axeFindings(page),
        {violations: [], undecided: []},
        'axe-core in the scored game: the violations, and the colour contrasts left undecided',
      );

      await runScript(session, 'key Esc\nwait\n', null, `${label}: Esc`);
      got = await shown(page);
      assert.deepEqual(
        {title: got.title, line: got.line, heard: got.heard},
        {title: `${kName} \u2014 F1 help`, line: 'F1 help', heard: 'F1 help'},
        'back at the menu',
      );
      await session.close();
    });
  }
}
