// SPDX-License-Identifier: GPL-2.0-or-later
// The page checked by axe-core (WCAG 2.0, 2.1 and 2.2 A and AA, and best practice) on a desktop's screen and
// on a phone's upright and on its side, with the on-screen keys shown: no violation, and no colour contrast left
// undecided.
import assert from 'node:assert/strict';
import {createRequire} from 'node:module';
import {test} from 'node:test';
import {openPage, until} from './harness.mjs';

const axe = createRequire(import.meta.url)('axe-core');
const kTags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

// What axe-core finds on the page as it stands: the violations, and the colour contrasts it
// leaves undecided.
export async function axeFindings(page) {
  await page.addScriptTag({content: axe.source});
  return page.evaluate(
    tags =>
      window.axe.run(document, {runOnly: {type: 'tag', values: tags}}).then(r => ({
        violations: r.violations.map(
          v => `${v.id} (${v.impact}): ${v.nodes.map(n => n.target.join(' ')).join(', ')}`,
        ),
        undecided: r.incomplete
          .filter(v => v.id === 'color-contrast')
          .flatMap(v => v.nodes.map(n => n.target.join(' '))),
      })),
    kTags,
  );
}

export function accessibilityTests() {
  const screens = {
    'desktop 1280x1000': {viewport: {width: 1280, height: 1000}},
    'phone 390x844': {
      viewport: {width: 390, height: 844},
      device: {isMobile: true, hasTouch: true, deviceScaleFactor: 3},
    },
    'phone 844x390': {
      viewport: {width: 844, height: 390},
      device: {isMobile: true, hasTouch: true, deviceScaleFactor: 3},
    },
  };
  for (const [label, options] of Object.entries(screens)) {
    test(`axe-core, ${label}: no violation, no colour contrast left undecided`, async () => {
      const session = await openPage(options);
      const {page} = session;
      await until(page, st => st.pauseWaits >= 1, null, 'the title');
      await page.evaluate(() => {
        if (!document.body.classList.contains('keys-shown'))
          document.getElementById('show-keys').click();
      });
      assert.deepEqual(
        await axeFindings(page),
        {violations: [], undecided: []},
        'the violations, and the colour contrasts left undecided',
      );
      await session.close();
    });
  }
}
