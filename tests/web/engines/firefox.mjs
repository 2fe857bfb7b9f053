// SPDX-License-Identifier: GPL-2.0-or-later
// The browser suite's Firefox: Debian's firefox-esr through puppeteer-core over WebDriver BiDi.
// A profile is a browser context (its own storage); its tabs are pages.
import {createRequire} from 'node:module';
import {pageTab} from './page_tab.mjs';

const require = createRequire(import.meta.url);

export async function launch({origin}) {
  const puppeteer = require('puppeteer-core');
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: '/usr/bin/firefox-esr',
    headless: true,
    env: {...process.env, TZ: 'UTC'},
    extraPrefsFirefox: {'media.autoplay.default': 0, 'media.autoplay.blocking_policy': 0},
  });
  return {
    name: 'firefox',
    closeRunsBeforeUnload: true,
    async profile({viewport, init, touch = false}) {
      const context = await browser.createBrowserContext();
      const open = async () => {
        const page = await context.newPage();
        page.on('dialog', dialog => dialog.dismiss().catch(() => {}));
        await page.setViewport({...viewport, hasTouch: touch, isMobile: touch});
        for (const script of init) await page.evaluateOnNewDocument(script);
        return page;
      };
      return {
        base: `${origin}/`,
        newTab: async () => {
          const page = await open();
          return pageTab(page, {
            async setFiles(selector, files) {
              await (await page.$(selector)).uploadFile(...files);
            },
          });
        },
        close: () => context.close(),
      };
    },
    close: () => browser.close(),
  };
}
