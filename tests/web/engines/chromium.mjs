// SPDX-License-Identifier: GPL-2.0-or-later
// The browser suite's Chromium: Debian's chromium through playwright-core, a browser of its own
// beside the Chromium-only tests' (which kill its renderers). A profile is a browser context; its
// tabs are pages.
import {launchChromium} from '../harness.mjs';
import {pageTab} from './page_tab.mjs';

export async function launch({origin}) {
  const browser = await launchChromium();
  return {
    name: 'chromium',
    closeRunsBeforeUnload: true,
    async profile({viewport, init, touch = false}) {
      const context = await browser.newContext({
        viewport,
        timezoneId: 'UTC',
        hasTouch: touch,
        isMobile: touch,
      });
      for (const script of init) await context.addInitScript(script);
      context.on('page', page => page.on('dialog', dialog => dialog.dismiss().catch(() => {})));
      return {
        base: `${origin}/`,
        newTab: async () => pageTab(await context.newPage()),
        close: () => context.close(),
      };
    },
    close: () => browser.close(),
  };
}
